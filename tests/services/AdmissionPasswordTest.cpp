/*
 * Checks that the admission password is stored as a derived key and that only its exact text is
 * accepted. A record has four fields separated by "$": the scheme, the number of rounds, the salt
 * and the key. Before each test, init resets the settings and stores a new record of the delivered
 * password, so no test sees the password another one set. Some tests go through Settings as the
 * program does, others hand a record straight to recordMatches.
 */
#include "services/AdmissionPassword.h"

#include "services/Settings.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

namespace
{

// Must stay the clear text of the record that Settings has as its default, because
// deliveredRecordTakes120000Rounds checks that record against it.
const QString kDelivered = QStringLiteral("kov-ri-tal");

} // namespace

class AdmissionPasswordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deliveredRecordTakes120000Rounds();
    void deliveredPasswordIsAcceptedExactly_data();
    void deliveredPasswordIsAcceptedExactly();
    void changedPasswordReplacesTheDeliveredOne();
    void storedSettingHoldsNoClearText();
    void storedRecordIsForItsOwnerOnly_data();
    void storedRecordIsForItsOwnerOnly();
    void recordIsCheckedWithTheRoundsItCarries_data();
    void recordIsCheckedWithTheRoundsItCarries();
    void newRecordsTake600000Rounds();
    void damagedRecordsAcceptNothing_data();
    void damagedRecordsAcceptNothing();
};

void AdmissionPasswordTest::initTestCase()
{
    // Has to come before the first Settings object, which init creates, so that the standard paths
    // already point to Qt's test locations by then.
    QStandardPaths::setTestModeEnabled(true);
}

// Each test starts from a cheap record of the delivered password, so that deriving keys takes no
// time; only the two that pin the rounds derive keys of real records.
void AdmissionPasswordTest::init()
{
    // Comes before change, which makes the record. The switch is static and
    // newRecordsTake600000Rounds turns it off, so it is set again for each test.
    AdmissionPassword::setCheapRecordsForTests(true);
    Settings settings;
    settings.resetToDefaults();
    QVERIFY(AdmissionPassword(settings).change(kDelivered));
}

// The delivered record was written with the count earlier versions gave every new record, as
// records stored by them still are.
void AdmissionPasswordTest::deliveredRecordTakes120000Rounds()
{
    // Takes the built-in default and not the stored value, which init has already replaced by a
    // cheap record. Section 1 is the second field, the rounds.
    const QString delivered = Settings::defaultValue(Settings::Key::AdmissionPasswordRecord).toString();
    QCOMPARE(delivered.section(QLatin1Char('$'), 1, 1), QStringLiteral("120000"));
    QVERIFY(AdmissionPassword::recordMatches(delivered, kDelivered));
    QVERIFY(!AdmissionPassword::recordMatches(delivered, QStringLiteral("kov-ri-tap")));
}

void AdmissionPasswordTest::deliveredPasswordIsAcceptedExactly_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("exact") << QStringLiteral("kov-ri-tal") << true;
    // Neither letter case nor surrounding blanks are evened out before the comparison, and the
    // empty text is refused as well.
    QTest::addRow("other case") << QStringLiteral("Kov-ri-tal") << false;
    QTest::addRow("trailing space") << QStringLiteral("kov-ri-tal ") << false;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("other") << QStringLiteral("kov-ri-tap") << false;
}

void AdmissionPasswordTest::deliveredPasswordIsAcceptedExactly()
{
    QFETCH(QString, candidate);
    QFETCH(bool, accepted);
    Settings settings;
    QCOMPARE(AdmissionPassword(settings).matches(candidate), accepted);
}

void AdmissionPasswordTest::changedPasswordReplacesTheDeliveredOne()
{
    Settings settings;
    AdmissionPassword password(settings);
    // An empty password is refused and leaves the earlier record in force, as the next line shows.
    QVERIFY(!password.change(QString()));
    QVERIFY(password.matches(QStringLiteral("kov-ri-tal")));
    QVERIFY(password.change(QStringLiteral("neu-es-wort")));
    QVERIFY(password.matches(QStringLiteral("neu-es-wort")));
    QVERIFY(!password.matches(QStringLiteral("kov-ri-tal")));
}

void AdmissionPasswordTest::storedSettingHoldsNoClearText()
{
    {
        // The inner block destroys the settings, which puts their values into the file before it
        // is read below as raw bytes.
        Settings settings;
        AdmissionPassword(settings).change(QStringLiteral("geh-ei-mes"));
    }
    QSettings raw(Settings::organisationName(), Settings::applicationName());
    QFile file(raw.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // Shows that the record has reached the file. Without this check an empty file would also pass
    // as one without clear text.
    QVERIFY(stored.contains("pbkdf2-sha256"));
    QVERIFY(!stored.contains("geh-ei-mes"));
    QVERIFY(!Settings::defaultValue(Settings::Key::AdmissionPasswordRecord).toString().contains("kov"));
}

void AdmissionPasswordTest::storedRecordIsForItsOwnerOnly_data()
{
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<bool>("syncs");
    // Any negative number means that the test creates no file beforehand; the other values are
    // octal permission modes.
    constexpr int noFile = -1;
    QTest::addRow("new file, synced") << noFile << true;
    QTest::addRow("new file, written when the settings go") << noFile << false;
    QTest::addRow("file readable by all") << 0644 << true;
    QTest::addRow("file writable by the group, written when the settings go") << 0664 << false;
}

void AdmissionPasswordTest::storedRecordIsForItsOwnerOnly()
{
    QFETCH(int, modeBefore);
    QFETCH(bool, syncs);
    const QString fileName = QSettings(Settings::organisationName(), Settings::applicationName()).fileName();
    // init has already stored a record, so the file has to go before each row can set up its own
    // starting point.
    QFile::remove(fileName);
    QVERIFY(!QFile::exists(fileName));
    // With this mask a new file would normally get 0666 without 022, that is 0644. The 600
    // expected below therefore cannot come from a stricter mask in the environment.
    const mode_t umaskBefore = umask(022);
    if (modeBefore >= 0) {
        // Writes an unrelated value only to make the file exist. The temporary object is gone at
        // the end of the statement, and with it the value is written, so chmod finds a file to
        // work on.
        QSettings(Settings::organisationName(), Settings::applicationName())
            .setValue(Settings::name(Settings::Key::WebSiteHost), QStringLiteral("www.schule.test"));
        QCOMPARE(chmod(QFile::encodeName(fileName).constData(), static_cast<mode_t>(modeBefore)), 0);
    }
    {
        Settings settings;
        QVERIFY(AdmissionPassword(settings).change(QStringLiteral("geh-ei-mes")));
        // Without sync the record is written when the settings are destroyed at the end of the
        // block; both ways must leave the same mode.
        if (syncs)
            QVERIFY(settings.sync());
    }
    umask(umaskBefore);

    struct stat status {
    };
    QCOMPARE(stat(QFile::encodeName(fileName).constData(), &status), 0);
    // Only the permission bits are compared, as octal text, so that a failure shows 644 and not
    // 420.
    QCOMPARE(QString::number(status.st_mode & 0777, 8), QStringLiteral("600"));
    QVERIFY(Settings().value(Settings::Key::AdmissionPasswordRecord) !=
            Settings::defaultValue(Settings::Key::AdmissionPasswordRecord));
}

void AdmissionPasswordTest::recordIsCheckedWithTheRoundsItCarries_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addRow("one") << 1;
    QTest::addRow("a few") << 1000;
}

void AdmissionPasswordTest::recordIsCheckedWithTheRoundsItCarries()
{
    QFETCH(int, rounds);
    // A fixed salt and a small count show that the check takes the rounds from the record and not
    // from the count used for new ones.
    const QString record = AdmissionPassword::makeRecord(QStringLiteral("alt-es-wort"), QByteArray("salz"), rounds);
    QCOMPARE(record.section(QLatin1Char('$'), 1, 1), QString::number(rounds));
    QVERIFY(AdmissionPassword::recordMatches(record, QStringLiteral("alt-es-wort")));
    QVERIFY(!AdmissionPassword::recordMatches(record, QStringLiteral("alt-es-wurt")));

    // Stored in the settings, such a record is what the password is checked against.
    Settings settings;
    settings.setValue(Settings::Key::AdmissionPasswordRecord, record);
    QVERIFY(AdmissionPassword(settings).matches(QStringLiteral("alt-es-wort")));
    QVERIFY(!AdmissionPassword(settings).matches(QStringLiteral("kov-ri-tal")));
}

void AdmissionPasswordTest::newRecordsTake600000Rounds()
{
    // Has to be off before change, or the new record would get the cheap count.
    AdmissionPassword::setCheapRecordsForTests(false);
    Settings settings;
    QVERIFY(AdmissionPassword(settings).change(QStringLiteral("neu-es-wort")));
    const QStringList parts = settings.value(Settings::Key::AdmissionPasswordRecord).toString().split(QLatin1Char('$'));
    QCOMPARE(parts.size(), qsizetype{4});
    QCOMPARE(parts[0], QStringLiteral("pbkdf2-sha256"));
    QCOMPARE(parts[1], QStringLiteral("600000"));
    // The salt is kept as Base64 and is measured decoded: 16 bytes.
    QCOMPARE(QByteArray::fromBase64(parts[2].toLatin1()).size(), qsizetype{16});
    QVERIFY(AdmissionPassword(settings).matches(QStringLiteral("neu-es-wort")));
}

void AdmissionPasswordTest::damagedRecordsAcceptNothing_data()
{
    QTest::addColumn<QString>("record");
    QTest::addRow("empty") << QString();
    QTest::addRow("clear text") << QStringLiteral("kov-ri-tal");
    QTest::addRow("other scheme") << QStringLiteral("md5$1$c2FsdA==$AAAA");
    // Must be refused because of its count alone; deriving a key with two billion rounds would
    // hold up the program for a very long time.
    QTest::addRow("absurd iterations") << QStringLiteral("pbkdf2-sha256$2000000000$c2FsdA==$AAAA");
    // Four Base64 characters hold at most three bytes, far fewer than the 32 that SHA-256 yields.
    QTest::addRow("short key") << QStringLiteral("pbkdf2-sha256$1000$c2FsdA==$AAAA");
}

void AdmissionPasswordTest::damagedRecordsAcceptNothing()
{
    QFETCH(QString, record);
    QVERIFY(!AdmissionPassword::recordMatches(record, QStringLiteral("kov-ri-tal")));
    // Offering the record as its own password would succeed if a damaged record were ever compared
    // as plain text. For the empty row this also checks that empty does not match empty.
    QVERIFY(!AdmissionPassword::recordMatches(record, record));
}

ZENSIO_QT_TEST_WITHOUT_WINDOWS(AdmissionPasswordTest)
#include "AdmissionPasswordTest.moc"
