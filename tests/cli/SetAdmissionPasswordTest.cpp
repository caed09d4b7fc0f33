/*
 * Checks that runSetAdmissionPassword takes a new password from piped or typed input, and that
 * TerminalEchoOff hides typing without leaving the terminal or the signal handling altered. The
 * password cases feed string streams and compare the exit status, the output and the stored record
 * with what init() put in place. The echo cases work on pseudo-terminals from openpty, and the
 * last one runs the real program in a child process and ends it by a signal. The tests share the
 * stored settings, so init() has to set them back before each one.
 */
#include "cli/SetAdmissionPasswordCommand.h"
#include "cli/TerminalEchoOff.h"
#include "services/AdmissionPassword.h"
#include "services/Settings.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <array>
#include <csignal>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

// zensio --set-admission-password and the echo switch it uses on a terminal.
class SetAdmissionPasswordTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the tests, and init() again before every test and every data
    // row.
    void initTestCase();
    void init();

    // A slot ending in _data fills the table for the slot of the same name without the ending,
    // which then runs once per row.
    void readsTheNewPassword_data();
    void readsTheNewPassword();
    void settingsHoldNoClearTextAfterAChange();
    void echoIsOffOnATerminalOnlyWhileReading();
    void echoSwitchLeavesAPipeAlone();
    void echoSwitchPutsBackTheSignalHandlers_data();
    void echoSwitchPutsBackTheSignalHandlers();
    void echoReturnsWhenASignalEndsThePrompt_data();
    void echoReturnsWhenASignalEndsThePrompt();

private:
    // The stored record as init() left it. A refused input must leave exactly this text, a
    // stricter check than the old password still matching.
    QString m_deliveredRecord;
};

namespace
{

const QString kDelivered = QStringLiteral("kov-ri-tal");
// Marks rows in the "stored" column where the password must stay. It is compared by value, so no
// row can use this text as a real password.
const QString kUnchanged = QStringLiteral("<unchanged>");
// Applies to each wait on its own: the signal test may wait this long for the prompt and again for
// the end of the child.
constexpr int kTimeoutMs = 5000;
// The arrays of handlers below take their size and index from this list. The rows of
// echoReturnsWhenASignalEndsThePrompt_data name the signals by hand, so a new signal belongs in
// both places.
constexpr std::array kEndingSignals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Only the address counts: a handler that is neither SIG_DFL nor SIG_IGN.
void testHandler(int) {}

using Handler = void (*)(int);

Handler currentHandler(int signal)
{
    struct sigaction current {
    };
    // With no new action given, sigaction only reads the present one. SIG_DFL and SIG_IGN come
    // back as handler values too, so the result can be compared with them directly.
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Reads what the program shows on the terminal until `text` appears; false when it does not
// appear in time.
bool waitForOutput(int controller, const QByteArray& text)
{
    // Gathers the output of all reads, because the text may arrive in several pieces.
    QByteArray shown;
    QElapsedTimer timer;
    timer.start();
    while (!shown.contains(text)) {
        pollfd ready{controller, POLLIN, 0};
        // Only the time still left goes to poll, so many small pieces of output cannot stretch the
        // wait beyond kTimeoutMs.
        const qint64 left = kTimeoutMs - timer.elapsed();
        if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)
            return false;
        char buffer[256];
        const ssize_t count = read(controller, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        shown.append(buffer, count);
    }
    return true;
}

// How the child ended; nothing when it did not end in time, and then it is killed so that no
// test run hangs on it.
std::optional<int> waitForEnd(pid_t child)
{
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    while (timer.elapsed() < kTimeoutMs) {
        // WNOHANG makes waitpid return at once while the child still runs. The value handed back
        // is the raw wait status, to be read with WIFSIGNALED and WTERMSIG, not an exit code.
        if (waitpid(child, &status, WNOHANG) == child)
            return status;
        QThread::msleep(10);
    }
    // SIGKILL cannot be caught, so the blocking waitpid after it comes back and also clears away
    // the ended child.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

} // namespace

void SetAdmissionPasswordTest::initTestCase()
{
    // Moves Qt's standard paths to test locations. It has to happen before init() makes the first
    // Settings object.
    QStandardPaths::setTestModeEnabled(true);
}

// Each test starts from a cheap record of the delivered password, and a changed password is
// stored as a cheap record too, so that deriving keys takes no time.
void SetAdmissionPasswordTest::init()
{
    // Has to come before change() below, so that the starting record is already of the cheap kind.
    AdmissionPassword::setCheapRecordsForTests(true);
    Settings settings;
    settings.resetToDefaults();
    QVERIFY(AdmissionPassword(settings).change(kDelivered));
    m_deliveredRecord = settings.value(Settings::Key::AdmissionPasswordRecord).toString();
}

void SetAdmissionPasswordTest::readsTheNewPassword_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    // Counts both prompts together: 0 for a pipe, 1 when the first entry is already refused, 2
    // when the repeat was asked for.
    QTest::addColumn<int>("prompts");

    const QString changed = QStringLiteral("Das Zulassungspasswort wurde geändert.");
    const QString empty = QStringLiteral("Das Passwort darf nicht leer sein. Das Passwort bleibt unverändert.");
    const QString none = QStringLiteral("Es wurde kein Passwort eingegeben. Das Passwort bleibt unverändert.");
    const QString mismatch =
        QStringLiteral("Die beiden Eingaben stimmen nicht überein. Das Passwort bleibt unverändert.");
    const QString blanks = QStringLiteral(
        "Das Passwort darf nicht nur aus Leerzeichen oder Tabulatoren bestehen. Das Passwort bleibt unverändert.");
    const QString nul =
        QStringLiteral("Das Passwort darf kein Nullzeichen enthalten. Das Passwort bleibt unverändert.");
    const QString notUtf8 =
        QStringLiteral("Die Eingabe ist kein gültiger UTF-8-Text. Das Passwort bleibt unverändert.");

    QTest::addRow("pipe") << QByteArray("neu-es-wort\n") << false << 0 << "neu-es-wort" << changed << 0;
    QTest::addRow("pipe without line end") << QByteArray("neu-es-wort") << false << 0 << "neu-es-wort" << changed << 0;
    // The CR belongs to the line end and must not become part of the password.
    QTest::addRow("pipe with CR LF") << QByteArray("neu-es-wort\r\n") << false << 0 << "neu-es-wort" << changed << 0;
    QTest::addRow("spaces are kept") << QByteArray(" neu es \n") << false << 0 << " neu es " << changed << 0;
    QTest::addRow("umlauts") << QByteArray("grün-öl\n") << false << 0 << "grün-öl" << changed << 0;
    QTest::addRow("only the first line") << QByteArray("eins\nzwei\n") << false << 0 << "eins" << changed << 0;
    // An empty line is an entry that is empty, while no input at all is a missing entry; the two
    // have different messages.
    QTest::addRow("empty line") << QByteArray("\n") << false << 1 << kUnchanged << empty << 0;
    QTest::addRow("no input") << QByteArray() << false << 1 << kUnchanged << none << 0;
    QTest::addRow("asked twice") << QByteArray("neu-es-wort\nneu-es-wort\n") << true << 0 << "neu-es-wort" << changed
                                 << 2;
    QTest::addRow("repeated differently")
        << QByteArray("neu-es-wort\nneu-es-wurt\n") << true << 1 << kUnchanged << mismatch << 2;
    // The second read meets the end of the input, so the message is the one for no input although
    // both prompts were shown.
    QTest::addRow("repeat missing") << QByteArray("neu-es-wort\n") << true << 1 << kUnchanged << none << 2;
    // The second line is there to be read if the program asked again; a prompt count of 1 shows
    // that it stops after the first entry.
    QTest::addRow("empty on a terminal") << QByteArray("\n\n") << true << 1 << kUnchanged << empty << 1;
    QTest::addRow("blanks around a word are kept")
        << QByteArray(" \tneu es\t \n") << false << 0 << " \tneu es\t " << changed << 0;
    QTest::addRow("only spaces") << QByteArray("   \n") << false << 1 << kUnchanged << blanks << 0;
    QTest::addRow("spaces and tabs") << QByteArray(" \t \t\r\n") << false << 1 << kUnchanged << blanks << 0;
    QTest::addRow("blanks on a terminal") << QByteArray("  \n  \n") << true << 1 << kUnchanged << blanks << 1;
    // The length must be given, because a QByteArray made from the literal alone would end at the
    // NUL: 3 + 1 + 4 + 1 = 9 bytes.
    QTest::addRow("NUL inside") << QByteArray("neu\0wort\n", 9) << false << 1 << kUnchanged << nul << 0;
    QTest::addRow("NUL alone on a terminal") << QByteArray("\0\n\0\n", 4) << true << 1 << kUnchanged << nul << 1;
    QTest::addRow("Latin-1 umlaut") << QByteArray("gr\xfcn\n") << false << 1 << kUnchanged << notUtf8 << 0;
    // 0xC3 opens a two-byte sequence, but the line ends before the second byte.
    QTest::addRow("sequence cut short") << QByteArray("neu\xc3\n") << false << 1 << kUnchanged << notUtf8 << 0;
    // These two bytes would give "/" (0x2F), which UTF-8 allows only in its one-byte form.
    QTest::addRow("overlong slash") << QByteArray("a\xc0\xaf\n") << false << 1 << kUnchanged << notUtf8 << 0;
    // The three bytes would give U+D800, a surrogate, which UTF-8 must not encode.
    QTest::addRow("surrogate") << QByteArray("a\xed\xa0\x80\n") << false << 1 << kUnchanged << notUtf8 << 0;
    // The four bytes would give U+110000, one past the last code point U+10FFFF.
    QTest::addRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80\n") << false << 1 << kUnchanged << notUtf8 << 0;
}

void SetAdmissionPasswordTest::readsTheNewPassword()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, interactive);
    QFETCH(int, status);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    QFETCH(int, prompts);

    std::istringstream in(input.toStdString());
    std::ostringstream out;
    QCOMPARE(runSetAdmissionPassword(in, out, interactive), status);

    const QString output = QString::fromStdString(out.str());
    // Only the end is compared, since the prompts of an interactive run stand before the message.
    QVERIFY2(output.endsWith(message + QLatin1Char('\n')), qPrintable(output));
    // Neither prompt contains the other, as the colon follows a different word, so no prompt is
    // counted twice.
    QCOMPARE(output.count(QStringLiteral("Neues Zulassungspasswort: ")) +
                 output.count(QStringLiteral("Neues Zulassungspasswort wiederholen: ")),
             qsizetype{prompts});

    Settings settings;
    const AdmissionPassword password(settings);
    if (stored == kUnchanged) {
        QVERIFY(password.matches(kDelivered));
        QCOMPARE(settings.value(Settings::Key::AdmissionPasswordRecord).toString(), m_deliveredRecord);
        return;
    }
    // The new password must not show up in the output. Trimming makes the check stricter: for "
    // neu es " it also finds "neu es" without its outer blanks.
    QVERIFY(!output.contains(stored.trimmed()));
    QVERIFY(password.matches(stored));
    QVERIFY(!password.matches(kDelivered));
}

void SetAdmissionPasswordTest::settingsHoldNoClearTextAfterAChange()
{
    std::istringstream in("geh-ei-mes\n");
    std::ostringstream out;
    QCOMPARE(runSetAdmissionPassword(in, out, false), 0);
    // Opened with the same names as Settings to learn the file's path; the raw bytes are then
    // searched, whatever key they stand under.
    QSettings raw(Settings::organisationName(), Settings::applicationName());
    QFile file(raw.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Shows that the file read really holds the record; without it the next check would also pass
    // on an empty or wrong file.
    QVERIFY(content.contains("pbkdf2-sha256"));
    QVERIFY(!content.contains("geh-ei-mes"));
}

void SetAdmissionPasswordTest::echoIsOffOnATerminalOnlyWhileReading()
{
    int controller = -1;
    int terminal = -1;
    QCOMPARE(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    termios state{};
    QCOMPARE(tcgetattr(terminal, &state), 0);
    // The echo must be on to begin with, or the checks below would prove nothing.
    QVERIFY((state.c_lflag & ECHO) != 0);
    {
        // The inner block ends the life of the object, so the check after it sees what the
        // destructor did.
        const TerminalEchoOff echoOff(terminal);
        QVERIFY(echoOff.isActive());
        QCOMPARE(tcgetattr(terminal, &state), 0);
        QVERIFY((state.c_lflag & ECHO) == 0);
    }
    QCOMPARE(tcgetattr(terminal, &state), 0);
    QVERIFY((state.c_lflag & ECHO) != 0);
    close(terminal);
    close(controller);
}

void SetAdmissionPasswordTest::echoSwitchLeavesAPipeAlone()
{
    int ends[2];
    QCOMPARE(pipe(ends), 0);
    {
        // A pipe has no terminal attributes, so there is no echo to switch and the object must
        // report itself inactive.
        const TerminalEchoOff echoOff(ends[0]);
        QVERIFY(!echoOff.isActive());
    }
    close(ends[0]);
    close(ends[1]);
}

void SetAdmissionPasswordTest::echoSwitchPutsBackTheSignalHandlers_data()
{
    // The handlers travel through the table as integers, and the test casts them back to Handler.
    QTest::addColumn<quintptr>("previous");
    QTest::addRow("default action") << reinterpret_cast<quintptr>(SIG_DFL);
    QTest::addRow("ignored") << reinterpret_cast<quintptr>(SIG_IGN);
    QTest::addRow("a handler of the caller") << reinterpret_cast<quintptr>(&testHandler);
}

void SetAdmissionPasswordTest::echoSwitchPutsBackTheSignalHandlers()
{
    QFETCH(quintptr, previous);
    const auto handler = reinterpret_cast<Handler>(previous);
    // Keeps the test process's own actions, which are put back further down once the handlers have
    // been read.
    std::array<struct sigaction, kEndingSignals.size()> original{};
    struct sigaction action {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &action, &original[i]);

    int controller = -1;
    int terminal = -1;
    QCOMPARE(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    bool active = false;
    // Results are gathered first and checked after the clean-up, because a failing QVERIFY leaves
    // the function at once.
    std::array<Handler, kEndingSignals.size()> whileOff{};
    {
        const TerminalEchoOff echoOff(terminal);
        active = echoOff.isActive();
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            whileOff[i] = currentHandler(kEndingSignals[i]);
    }
    std::array<Handler, kEndingSignals.size()> afterwards{};
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        // Read before the next line puts back the original action, which would hide what the
        // destructor left.
        afterwards[i] = currentHandler(kEndingSignals[i]);
        sigaction(kEndingSignals[i], &original[i], nullptr);
    }
    close(terminal);
    close(controller);

    QVERIFY(active);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        // An ignored signal stays ignored; every other one is caught while the echo is off.
        QCOMPARE(whileOff[i] == handler, handler == SIG_IGN);
        QVERIFY(afterwards[i] == handler);
    }
}

void SetAdmissionPasswordTest::echoReturnsWhenASignalEndsThePrompt_data()
{
    QTest::addColumn<int>("sent");
    QTest::addRow("SIGINT") << SIGINT;
    QTest::addRow("SIGQUIT") << SIGQUIT;
    QTest::addRow("SIGTERM") << SIGTERM;
    QTest::addRow("SIGHUP") << SIGHUP;
}

void SetAdmissionPasswordTest::echoReturnsWhenASignalEndsThePrompt()
{
    QFETCH(int, sent);
    int controller = -1;
    int terminal = -1;
    // The parent keeps both ends open, so that it can still read the terminal's attributes after
    // the child has ended.
    QCOMPARE(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    char executable[] = ZENSIO_EXECUTABLE;
    char option[] = "--set-admission-password";
    // execv needs the list to end with a null pointer.
    char* arguments[] = {executable, option, nullptr};
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // SIGQUIT would otherwise leave a core file behind.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        close(controller);
        // Starts a new session with the pseudo-terminal as controlling terminal and as standard
        // input, output and error, so the program finds itself on a terminal.
        if (login_tty(terminal) == 0)
            execv(executable, arguments);
        // Reached only when login_tty or execv failed. _exit leaves without running the exit
        // handlers of the copied test process.
        _exit(127);
    }
    // Nothing is checked before the child has ended, so that a failure leaves no child behind.
    const bool prompted = waitForOutput(controller, "Neues Zulassungspasswort: ");
    termios whilePrompting{};
    // Read as soon as the prompt is seen, so the program has to turn the echo off before it prints
    // the prompt.
    const bool readWhilePrompting = tcgetattr(terminal, &whilePrompting) == 0;
    kill(child, sent);
    const std::optional<int> status = waitForEnd(child);
    termios afterwards{};
    const bool readAfterwards = tcgetattr(terminal, &afterwards) == 0;
    close(terminal);
    close(controller);

    QVERIFY(prompted);
    QVERIFY(readWhilePrompting);
    QVERIFY((whilePrompting.c_lflag & ECHO) == 0);
    QVERIFY(status.has_value());
    // The program must really die of the signal; catching it, restoring the echo and then exiting
    // with a status would fail here.
    QVERIFY(WIFSIGNALED(*status));
    QCOMPARE(WTERMSIG(*status), sent);
    QVERIFY(readAfterwards);
    QVERIFY((afterwards.c_lflag & ECHO) != 0);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(SetAdmissionPasswordTest)
#include "SetAdmissionPasswordTest.moc"
