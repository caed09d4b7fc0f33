#include "cli/SetAdmissionPasswordCommand.h"
#include "cli/TerminalEchoOff.h"
#include "services/AdmissionPassword.h"
#include "services/Settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <pty.h>
#include <sstream>
#include <termios.h>
#include <unistd.h>

// zensio --set-admission-password and the echo switch it uses on a terminal.
class SetAdmissionPasswordTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void readsTheNewPassword_data();
    void readsTheNewPassword();
    void settingsHoldNoClearTextAfterAChange();
    void echoIsOffOnATerminalOnlyWhileReading();
    void echoSwitchLeavesAPipeAlone();
};

namespace
{

const QString kDelivered = QStringLiteral("kov-ri-tal");
const QString kUnchanged = QStringLiteral("<unchanged>");

} // namespace

void SetAdmissionPasswordTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void SetAdmissionPasswordTest::init()
{
    Settings().resetToDefaults();
}

void SetAdmissionPasswordTest::readsTheNewPassword_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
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
    QTest::addRow("pipe with CR LF") << QByteArray("neu-es-wort\r\n") << false << 0 << "neu-es-wort" << changed << 0;
    QTest::addRow("spaces are kept") << QByteArray(" neu es \n") << false << 0 << " neu es " << changed << 0;
    QTest::addRow("umlauts") << QByteArray("grün-öl\n") << false << 0 << "grün-öl" << changed << 0;
    QTest::addRow("only the first line") << QByteArray("eins\nzwei\n") << false << 0 << "eins" << changed << 0;
    QTest::addRow("empty line") << QByteArray("\n") << false << 1 << kUnchanged << empty << 0;
    QTest::addRow("no input") << QByteArray() << false << 1 << kUnchanged << none << 0;
    QTest::addRow("asked twice") << QByteArray("neu-es-wort\nneu-es-wort\n") << true << 0 << "neu-es-wort" << changed
                                 << 2;
    QTest::addRow("repeated differently")
        << QByteArray("neu-es-wort\nneu-es-wurt\n") << true << 1 << kUnchanged << mismatch << 2;
    QTest::addRow("repeat missing") << QByteArray("neu-es-wort\n") << true << 1 << kUnchanged << none << 2;
    QTest::addRow("empty on a terminal") << QByteArray("\n\n") << true << 1 << kUnchanged << empty << 1;
    QTest::addRow("blanks around a word are kept")
        << QByteArray(" \tneu es\t \n") << false << 0 << " \tneu es\t " << changed << 0;
    QTest::addRow("only spaces") << QByteArray("   \n") << false << 1 << kUnchanged << blanks << 0;
    QTest::addRow("spaces and tabs") << QByteArray(" \t \t\r\n") << false << 1 << kUnchanged << blanks << 0;
    QTest::addRow("blanks on a terminal") << QByteArray("  \n  \n") << true << 1 << kUnchanged << blanks << 1;
    QTest::addRow("NUL inside") << QByteArray("neu\0wort\n", 9) << false << 1 << kUnchanged << nul << 0;
    QTest::addRow("NUL alone on a terminal") << QByteArray("\0\n\0\n", 4) << true << 1 << kUnchanged << nul << 1;
    QTest::addRow("Latin-1 umlaut") << QByteArray("gr\xfcn\n") << false << 1 << kUnchanged << notUtf8 << 0;
    QTest::addRow("sequence cut short") << QByteArray("neu\xc3\n") << false << 1 << kUnchanged << notUtf8 << 0;
    QTest::addRow("overlong slash") << QByteArray("a\xc0\xaf\n") << false << 1 << kUnchanged << notUtf8 << 0;
    QTest::addRow("surrogate") << QByteArray("a\xed\xa0\x80\n") << false << 1 << kUnchanged << notUtf8 << 0;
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
    QVERIFY2(output.endsWith(message + QLatin1Char('\n')), qPrintable(output));
    QCOMPARE(output.count(QStringLiteral("Neues Zulassungspasswort: ")) +
                 output.count(QStringLiteral("Neues Zulassungspasswort wiederholen: ")),
             qsizetype{prompts});

    Settings settings;
    const AdmissionPassword password(settings);
    if (stored == kUnchanged) {
        QVERIFY(password.matches(kDelivered));
        const QSettings raw(Settings::organisationName(), Settings::applicationName());
        QVERIFY(!raw.contains(Settings::name(Settings::Key::AdmissionPasswordRecord)));
        return;
    }
    QVERIFY(!output.contains(stored.trimmed()));
    QVERIFY(password.matches(stored));
    QVERIFY(!password.matches(kDelivered));
}

void SetAdmissionPasswordTest::settingsHoldNoClearTextAfterAChange()
{
    std::istringstream in("geh-ei-mes\n");
    std::ostringstream out;
    QCOMPARE(runSetAdmissionPassword(in, out, false), 0);
    QSettings raw(Settings::organisationName(), Settings::applicationName());
    QFile file(raw.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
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
    QVERIFY((state.c_lflag & ECHO) != 0);
    {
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
        const TerminalEchoOff echoOff(ends[0]);
        QVERIFY(!echoOff.isActive());
    }
    close(ends[0]);
    close(ends[1]);
}

QTEST_GUILESS_MAIN(SetAdmissionPasswordTest)
#include "SetAdmissionPasswordTest.moc"
