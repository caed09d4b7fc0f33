/*
 * Tries the update check against local servers: a version file is fetched over HTTPS, its first
 * two bytes become a number, and anything above 45 counts as outdated. Every failure tested here,
 * be it network, certificate, status, size or disk, must count as current. The failure tests that
 * serve a file therefore serve 50 or 46, which would be outdated if it were accepted. Server and
 * client share the test thread, so the blocking calls must let events run until the answer is in.
 */
#include "services/VersionCheck.h"

#include "services/BackgroundVersionCheck.h"
#include "services/Settings.h"
#include "tests/services/TestHttpsServer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace
{

// The marker keeps a missing file apart from an empty one in comparisons.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class VersionCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void answersFromTheServedFile_data();
    void answersFromTheServedFile();
    void keepsTheFileInTheDownloadFolder();
    void asksTheServerEveryTime();
    void hangingServerEndsByTheTimeout();
    void missingServerCountsAsCurrent();
    void untrustedCertificateCountsAsCurrent();
    void oversizedFileCountsAsCurrent();
    void unwritableDownloadFolderCountsAsCurrent();
    void cutWriteKeepsTheOldFile();
    void hostComesFromTheSettings();
    void backgroundCheckAnswersLater_data();
    void backgroundCheckAnswersLater();
    void backgroundCheckEndsByTheDeadline();

    void formulaOfTheFirstTwoBytes_data();
    void formulaOfTheFirstTwoBytes();
    void addressOfTheVersionFile_data();
    void addressOfTheVersionFile();
    void placeholderHostAsksNobody();
    void updateMessageNamesTheServicePage();

private:
    VersionCheck checkAgainst(const QString& host) const;

    QTemporaryDir m_home;
    QString m_downloadFolder;
};

void VersionCheckTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The certificate is made here first, so that a failing openssl ends the run with its own
    // message instead of failing one server test after another.
    const TestCertificate& certificate = TestCertificate::get();
    QVERIFY2(certificate.error.isEmpty(), qPrintable(certificate.error));
    QVERIFY(m_home.isValid());
}

void VersionCheckTest::init()
{
    Settings().resetToDefaults();
    m_downloadFolder = m_home.filePath(QStringLiteral("Downloads-%1").arg(QTest::currentTestFunction()));
    // init() also runs before each data row, and the rows of a function share one folder. Without
    // this, the vk.TXT of one row would still be there for the next.
    QDir(m_downloadFolder).removeRecursively();
}

// Builds a check that trusts the test certificate and writes to this test's folder. It is returned
// by value, so a test can still change the timeout or the TLS configuration before using it.
VersionCheck VersionCheckTest::checkAgainst(const QString& host) const
{
    VersionCheck check(host);
    check.setSslConfiguration(TestHttpsServer::clientConfiguration());
    check.setDownloadFolder(m_downloadFolder);
    return check;
}

void VersionCheckTest::answersFromTheServedFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("current");

    QTest::addRow("45") << 200 << QByteArray("45\r\n") << true;
    QTest::addRow("44") << 200 << QByteArray("44\r\n") << true;
    QTest::addRow("46") << 200 << QByteArray("46\r\n") << false;
    QTest::addRow("50") << 200 << QByteArray("50") << false;
    QTest::addRow("4 and a line break") << 200 << QByteArray("4\r\n") << true;
    QTest::addRow("4A") << 200 << QByteArray("4A") << false;
    // The mark itself supplies the first two bytes, so the 50 behind it does not count. The
    // literal is split because \xBF50 would be read as a single hex escape.
    QTest::addRow("UTF-8 byte-order mark") << 200
                                           << QByteArray("\xEF\xBB\xBF"
                                                         "50")
                                           << true;
    QTest::addRow("one byte") << 200 << QByteArray("9") << true;
    QTest::addRow("empty file") << 200 << QByteArray() << true;
    // The body alone would be outdated; the status is what makes this row current.
    QTest::addRow("404") << 404 << QByteArray("50") << true;
}

void VersionCheckTest::answersFromTheServedFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, content);
    QFETCH(bool, current);

    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(status, content);
    const VersionCheck check = checkAgainst(server.host());

    const std::optional<ServiceMessage> message = check.updateMessageIfOutdated();
    QCOMPARE(!message.has_value(), current);
    if (message) {
        QCOMPARE(*message, check.updateMessage());
    }
    QCOMPARE(check.isCurrent(), current);
    // updateMessageIfOutdated() and isCurrent() download once each. updateMessage() asks nobody,
    // since the count stays at 2 in the outdated rows too.
    QCOMPARE(server.requestedPaths(), QStringList(2, VersionCheck::versionFilePath()));
}

void VersionCheckTest::keepsTheFileInTheDownloadFolder()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "44 Zensio 4.4\r\n");
    QVERIFY(checkAgainst(server.host()).isCurrent());
    // The whole body is kept, although two bytes decide the answer.
    QCOMPARE(readFile(QDir(m_downloadFolder).filePath(QStringLiteral("vk.TXT"))), QByteArray("44 Zensio 4.4\r\n"));
}

void VersionCheckTest::asksTheServerEveryTime()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    const VersionCheck check = checkAgainst(server.host());
    server.setResponse(200, "45");
    QVERIFY(check.isCurrent());
    server.setResponse(200, "46");
    QVERIFY(!check.isCurrent());
    // One check object gives two different answers, so no result is remembered between calls, and
    // the second download replaces the first file.
    QCOMPARE(server.requestedPaths().size(), 2);
    QCOMPARE(readFile(QDir(m_downloadFolder).filePath(QStringLiteral("vk.TXT"))), QByteArray("46"));
}

void VersionCheckTest::hangingServerEndsByTheTimeout()
{
    // Takes the connection and never says a word, not even the TLS handshake.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    VersionCheck check = checkAgainst(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    // The call below blocks until the time is up, so a short limit keeps the test quick.
    check.setTimeout(300ms);

    QVERIFY(!check.updateMessageIfOutdated().has_value());
    // Nothing was received, so not even an empty file may appear.
    QVERIFY(!QFile::exists(QDir(m_downloadFolder).filePath(QStringLiteral("vk.TXT"))));
}

void VersionCheckTest::missingServerCountsAsCurrent()
{
    QTcpServer closed;
    // Listening for a moment yields a port that was free just now; once it is closed, a connection
    // to it is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();

    QVERIFY(!checkAgainst(QStringLiteral("127.0.0.1:%1").arg(port)).updateMessageIfOutdated().has_value());
}

void VersionCheckTest::untrustedCertificateCountsAsCurrent()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "50");
    VersionCheck check = checkAgainst(server.host());
    // Replaces the trust set by checkAgainst() with the default authorities, which do not include
    // the self-signed certificate.
    check.setSslConfiguration(QSslConfiguration::defaultConfiguration());

    QVERIFY(check.isCurrent());
    // The client has to give up during the handshake, before it sends any request.
    QVERIFY(server.requestedPaths().isEmpty());
}

void VersionCheckTest::oversizedFileCountsAsCurrent()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    // Two bytes over the limit. The body starts with 50, so a check that kept just the beginning
    // would report an outdated program.
    server.setResponse(200, "50" + QByteArray(VersionCheck::kMaxFileSize, 'x'));
    QVERIFY(checkAgainst(server.host()).isCurrent());
    QVERIFY(!QFile::exists(QDir(m_downloadFolder).filePath(QStringLiteral("vk.TXT"))));
}

void VersionCheckTest::cutWriteKeepsTheOldFile()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    const VersionCheck check = checkAgainst(server.host());
    server.setResponse(200, "44 alt");
    // A good download first puts a file in place that the cut one could damage.
    QVERIFY(check.isCurrent());
    server.setResponse(200, "46 neu und länger");
    {
        // Room for three bytes only, as on a full disk.
        const FileSizeLimit limit(3);
        // The server sends 46 in full, yet the answer is current: a version whose file cannot be
        // saved does not count. The limit ends with this block, before the folder is inspected.
        QVERIFY(check.isCurrent());
    }
    // No half-written file may remain beside the old one, not even a hidden one.
    QCOMPARE(QDir(m_downloadFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("vk.TXT")});
    QCOMPARE(readFile(QDir(m_downloadFolder).filePath(QStringLiteral("vk.TXT"))), QByteArray("44 alt"));
}

void VersionCheckTest::unwritableDownloadFolderCountsAsCurrent()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "50");
    // A file stands where the folder should be.
    QFile blocker(m_downloadFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QVERIFY(checkAgainst(server.host()).isCurrent());
    // Succeeds only if the blocking file is still there, and clears the path again.
    QVERIFY(QFile::remove(m_downloadFolder));
}

void VersionCheckTest::hostComesFromTheSettings()
{
    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(200, "46");
    // The check below is built without a host, so the settings are where it has to find this
    // address.
    Settings().setValue(Settings::Key::VersionCheckHost, server.host());

    VersionCheck check;
    check.setSslConfiguration(TestHttpsServer::clientConfiguration());
    check.setDownloadFolder(m_downloadFolder);
    QVERIFY(!check.isCurrent());
    QVERIFY(check.updateMessage().text.endsWith(server.host() + QStringLiteral("/bildungsangebote/bg/service")));
}

void VersionCheckTest::backgroundCheckAnswersLater_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("outdated");
    QTest::addRow("45") << QByteArray("45") << false;
    QTest::addRow("46") << QByteArray("46") << true;
}

void VersionCheckTest::backgroundCheckAnswersLater()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, outdated);
    TestHttpsServer server;
    QVERIFY(server.listen());
    server.setResponse(200, content);
    BackgroundVersionCheck background(checkAgainst(server.host()));
    // Attached before start(), so the signal cannot slip by.
    QSignalSpy answered(&background, &BackgroundVersionCheck::answered);

    background.start();
    // start() returns before the server has been asked: nothing is known yet.
    QVERIFY(!background.isAnswered());
    // An empty result can mean either unanswered or current; isAnswered() tells the two apart.
    QVERIFY(!background.updateMessageIfOutdated().has_value());
    // Waiting runs the event loop, which the server in this thread needs to answer at all.
    QVERIFY(answered.wait(10000));
    QCOMPARE(answered.count(), 1);
    QVERIFY(background.isAnswered());
    QCOMPARE(background.updateMessageIfOutdated().has_value(), outdated);
    // A single request shows that reading the result afterwards does not download again.
    QCOMPARE(server.requestedPaths(), QStringList{VersionCheck::versionFilePath()});
}

void VersionCheckTest::backgroundCheckEndsByTheDeadline()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    VersionCheck check = checkAgainst(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    check.setTimeout(300ms);
    BackgroundVersionCheck background(check);
    QSignalSpy answered(&background, &BackgroundVersionCheck::answered);
    background.start();
    QVERIFY(!background.isAnswered());
    // The 10 seconds are only an upper bound; the 300 ms timeout should bring the signal much
    // sooner.
    QVERIFY(answered.wait(10000));
    // A check that ran out of time counts as current.
    QVERIFY(!background.updateMessageIfOutdated().has_value());
}

void VersionCheckTest::formulaOfTheFirstTwoBytes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("current");

    // The version is 10 x (first byte - 48) + (second byte - 48). For "45" the bytes are 52 and
    // 53, giving 40 + 5 = 45, the highest number that is still current.
    QTest::addRow("45") << QByteArray("45") << 45 << true;
    QTest::addRow("44") << QByteArray("44") << 44 << true;
    QTest::addRow("46") << QByteArray("46") << 46 << false;
    QTest::addRow("50") << QByteArray("50") << 50 << false;
    QTest::addRow("00") << QByteArray("00") << 0 << true;
    QTest::addRow("99") << QByteArray("99") << 99 << false;
    QTest::addRow("rest ignored") << QByteArray("45999") << 45 << true;
    // The carriage return, 13, takes the place of the second digit: 40 + 13 - 48 = 5.
    QTest::addRow("4 and a line break") << QByteArray("4\r\n") << 5 << true;
    // The letter A is 65, so 40 + 65 - 48 = 57, which is above 45 without being a real number.
    QTest::addRow("4A") << QByteArray("4A") << 57 << false;
    // Bytes count as signed: EF is -17 and BB is -69, so 10 x -65 - 117 = -767. Read as unsigned
    // they would give 2049 and turn the row outdated.
    QTest::addRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF") << -767 << true;
    // FF and FE are -1 and -2, so 10 x -49 - 50 = -540. The length is given because the data
    // contains NULs, and the literal is split so that \0 and the 6 do not merge into one octal
    // escape.
    QTest::addRow("UTF-16 byte-order mark") << QByteArray("\xFF\xFE"
                                                          "4\0"
                                                          "6\0",
                                                          6)
                                            << -540 << true;
    // The second byte is NUL, so 40 - 48 = -8.
    QTest::addRow("UTF-16 without mark") << QByteArray("4\0"
                                                       "6\0",
                                                       4)
                                         << -8 << true;
}

void VersionCheckTest::formulaOfTheFirstTwoBytes()
{
    QFETCH(QByteArray, content);
    QFETCH(int, version);
    QFETCH(bool, current);

    // The expected number is wrapped in an optional, so a missing version fails the comparison
    // too.
    QCOMPARE(VersionCheck::publishedVersion(content), std::optional<int>(version));
    QCOMPARE(VersionCheck::isCurrentAgainst(content), current);
}

void VersionCheckTest::addressOfTheVersionFile_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");

    QTest::addRow("host") << QStringLiteral("www.schule.test")
                          << QStringLiteral("https://www.schule.test/wp-content/uploads/2013/06/vk.TXT");
    QTest::addRow("host and port") << QStringLiteral("127.0.0.1:8443")
                                   << QStringLiteral("https://127.0.0.1:8443/wp-content/uploads/2013/06/vk.TXT");
    // From here on the expected address is empty, meaning the host is refused. Only a bare host
    // name or address with an optional port gets through.
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("placeholder") << QStringLiteral("server.zensio.example") << QString();
    // The placeholder must be recognised in any letter case and with a port behind it.
    QTest::addRow("placeholder in capitals") << QStringLiteral("SERVER.ZENSIO.EXAMPLE:443") << QString();
    QTest::addRow("with a path") << QStringLiteral("evil.test/other") << QString();
    QTest::addRow("with a user") << QStringLiteral("user@evil.test") << QString();
    QTest::addRow("with a scheme") << QStringLiteral("http://evil.test") << QString();
    QTest::addRow("with a query") << QStringLiteral("evil.test?x=1") << QString();
}

void VersionCheckTest::addressOfTheVersionFile()
{
    QFETCH(QString, host);
    QFETCH(QString, url);
    QCOMPARE(VersionCheck(host).versionFileUrl().toString(), url);
}

void VersionCheckTest::placeholderHostAsksNobody()
{
    // init() has reset the settings, so this confirms that the check below starts from the default
    // host.
    QCOMPARE(Settings().versionCheckHost(), QStringLiteral("server.zensio.example"));
    VersionCheck check;
    check.setDownloadFolder(m_downloadFolder);
    QVERIFY(check.versionFileUrl().isEmpty());
    QVERIFY(check.isCurrent());
    // The folder was never created, so the check stopped before touching the disk.
    QVERIFY(!QDir(m_downloadFolder).exists());
}

void VersionCheckTest::updateMessageNamesTheServicePage()
{
    const ServiceMessage message = VersionCheck(QStringLiteral("www.schule.test")).updateMessage();
    QCOMPARE(message.caption, QStringLiteral("Fehler bei der Versionskontrolle"));
    QCOMPARE(message.icon, ServiceIcon::Error);
    QCOMPARE(message.text, QStringLiteral(" Ihr Zensio ist nicht mehr aktuell! \n\n Die aktuelle Version finden Sie "
                                          "unter: \n\n www.schule.test/bildungsangebote/bg/service"));
}

ZENSIO_QT_TEST(VersionCheckTest)
#include "VersionCheckTest.moc"
