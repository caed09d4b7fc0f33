/*
 * Checks that unwritten settings read as built-in defaults, that a written value lasts until a
 * reset, and that values land in the store QSettings opens for the same organisation and
 * application. Test mode is switched on once at the start, then init() clears the store before
 * each test function and data row, so no result depends on what ran earlier. The Settings objects
 * are short-lived, so a value read back has outlived the object that wrote it.
 */
#include "services/Settings.h"

#include "tests/support/qttest/QtTestProgram.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void unwrittenKeysReadAsTheirDefaults_data();
    void unwrittenKeysReadAsTheirDefaults();
    void writtenValueIsKeptAndResetForgetsIt();
    void storedWhereTheRecentFilesAre();
};

void SettingsTest::initTestCase()
{
    // Must come before the first Settings object, since init() resets whatever store is in force
    // by then.
    QStandardPaths::setTestModeEnabled(true);
}

void SettingsTest::init()
{
    Settings().resetToDefaults();
}

void SettingsTest::unwrittenKeysReadAsTheirDefaults_data()
{
    QTest::addColumn<Settings::Key>("key");
    QTest::addColumn<QString>("value");

    QTest::addRow("version-check host") << Settings::Key::VersionCheckHost << QStringLiteral("server.zensio.example");
    QTest::addRow("web-site host") << Settings::Key::WebSiteHost << QStringLiteral("www.zensio.example");
}

void SettingsTest::unwrittenKeysReadAsTheirDefaults()
{
    QFETCH(Settings::Key, key);
    QFETCH(QString, value);

    const Settings settings;
    QCOMPARE(settings.value(key).toString(), value);
    QCOMPARE(Settings::defaultValue(key).toString(), value);
    // Names under .example are reserved, so a program nobody has configured cannot reach a real
    // host through its defaults.
    QVERIFY(value.endsWith(QStringLiteral(".example")));
}

void SettingsTest::writtenValueIsKeptAndResetForgetsIt()
{
    Settings().setValue(Settings::Key::WebSiteHost, QStringLiteral("www.schule.test"));
    QCOMPARE(Settings().webSiteHost(), QStringLiteral("www.schule.test"));
    // Writing one key must leave the other at its default.
    QCOMPARE(Settings().versionCheckHost(), QStringLiteral("server.zensio.example"));

    Settings().resetToDefaults();
    QCOMPARE(Settings().webSiteHost(), QStringLiteral("www.zensio.example"));
}

void SettingsTest::storedWhereTheRecentFilesAre()
{
    Settings().setValue(Settings::Key::VersionCheckHost, QStringLiteral("server.schule.test"));
    QSettings framework(QStringLiteral("Vom lokalen Anwendungs-Assistenten generierte Anwendungen"),
                        QStringLiteral("Zensio"));
    QCOMPARE(framework.value(Settings::name(Settings::Key::VersionCheckHost)).toString(),
             QStringLiteral("server.schule.test"));
    // Test mode keeps the user's own settings out of reach.
    QVERIFY2(framework.fileName().contains(QStringLiteral("qttest")), qPrintable(framework.fileName()));
}

ZENSIO_QT_TEST_WITHOUT_WINDOWS(SettingsTest)
#include "SettingsTest.moc"
