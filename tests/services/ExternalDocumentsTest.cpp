/*
 * Checks where the program looks for its documents, what it hands over for opening and which
 * message it gives when that fails. An opener set by init collects the addresses in m_opened, so
 * nothing is really started, and the search is limited to two temporary folders.
 * ExternalDocuments::open returns no message on success and one on failure. Opener and search
 * folders are static, so init sets them before each test and cleanup takes them back.
 */
#include "services/ExternalDocuments.h"

#include "services/Settings.h"
#include "tests/support/qttest/QtTestProgram.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Document = ExternalDocuments::Document;

class ExternalDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingFileGivesItsMessage_data();
    void missingFileGivesItsMessage();
    void fileInTheDocumentationFolderIsOpened();
    void withoutAProgramToShowItTheMessageSaysSo();
    void workingDirectoryComesFirst();
    void folderOfTheSameNameIsNoFile();
    void defaultFoldersStartWithTheWorkingDirectory();
    void webSiteIsOpenedOnTheHostOfTheSettings_data();
    void webSiteIsOpenedOnTheHostOfTheSettings();

private:
    static void createFile(const QString& folder, const QString& name);

    // Both folders live as long as the test object and are shared by all tests, which is why
    // cleanup empties them.
    QTemporaryDir m_workingDirectory;
    QTemporaryDir m_documentationFolder;
    QString m_previousWorkingDirectory;
    QList<QUrl> m_opened;
};

void ExternalDocumentsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_workingDirectory.isValid());
    QVERIFY(m_documentationFolder.isValid());
}

void ExternalDocumentsTest::init()
{
    Settings().resetToDefaults();
    m_opened.clear();
    // The function holds this object's address, so cleanup has to take it out again before the
    // object goes.
    ExternalDocuments::setOpener([this](const QUrl& url) { m_opened << url; });
    // The order of the list is the order of the search, with the working directory in front.
    ExternalDocuments::setSearchFolders({m_workingDirectory.path(), m_documentationFolder.path()});
    m_previousWorkingDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingDirectory.path()));
}

void ExternalDocumentsTest::cleanup()
{
    QVERIFY(QDir::setCurrent(m_previousWorkingDirectory));
    // An empty function brings back the handing over to the desktop, and an empty list brings back
    // the default folders.
    ExternalDocuments::setOpener({});
    ExternalDocuments::setSearchFolders({});
    for (const QTemporaryDir* folder : {&m_workingDirectory, &m_documentationFolder}) {
        QDir dir(folder->path());
        // Without NoDotAndDotDot the list would also hold "." and "..", and the loop would delete
        // the folder itself and the one above it.
        for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            // QDir::remove only deletes files, but folderOfTheSameNameIsNoFile leaves a directory
            // behind, which needs removeRecursively.
            QVERIFY(QFileInfo(dir, entry).isDir() ? QDir(dir.filePath(entry)).removeRecursively() : dir.remove(entry));
        }
    }
}

void ExternalDocumentsTest::createFile(const QString& folder, const QString& name)
{
    QFile file(QDir(folder).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the presence of the file counts for these tests, since the opener just notes the
    // address and reads nothing.
    QVERIFY(file.write("%PDF-1.4\n") > 0);
}

void ExternalDocumentsTest::missingFileGivesItsMessage_data()
{
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("text");

    // The whole text is compared, including the blank before the line break.
    QTest::addRow("manual") << Document::Handbuch
                            << QStringLiteral("Die Datei \"Handbuch.pdf\" \nkonnte nicht gefunden werden.");
    QTest::addRow("information sheet")
        << Document::InfoPflichtHalbjahre
        << QStringLiteral("Die Datei \"info_pflicht-halbjahre.pdf\" \nkonnte nicht gefunden werden.");
}

void ExternalDocumentsTest::missingFileGivesItsMessage()
{
    QFETCH(Document, document);
    QFETCH(QString, text);

    const std::optional<ServiceMessage> message = ExternalDocuments::open(document);
    QVERIFY(message.has_value());
    QCOMPARE(message->caption, QStringLiteral("Error"));
    QCOMPARE(message->icon, ServiceIcon::Error);
    QCOMPARE(message->text, text);
    QVERIFY(m_opened.isEmpty());
}

void ExternalDocumentsTest::fileInTheDocumentationFolderIsOpened()
{
    createFile(m_documentationFolder.path(), QStringLiteral("Handbuch.pdf"));

    // An empty optional means that the file was found and handed over.
    QVERIFY(!ExternalDocuments::open(Document::Handbuch).has_value());
    QCOMPARE(m_opened,
             QList<QUrl>{QUrl::fromLocalFile(m_documentationFolder.filePath(QStringLiteral("Handbuch.pdf")))});
    // The other document is still missing.
    QVERIFY(ExternalDocuments::open(Document::InfoPflichtHalbjahre).has_value());
    // Still the one address of the manual: the failed call has handed over nothing.
    QCOMPARE(m_opened.size(), 1);
}

void ExternalDocumentsTest::withoutAProgramToShowItTheMessageSaysSo()
{
    createFile(m_documentationFolder.path(), QStringLiteral("Handbuch.pdf"));
    // Handed to the desktop, which a program without a window does not have.
    ExternalDocuments::setOpener({});
    const auto message = ExternalDocuments::open(Document::Handbuch);
    QVERIFY(message.has_value());
    // A warning and not an error, because the file itself was found; the text therefore names the
    // place where it lies.
    QCOMPARE(message->icon, ServiceIcon::Warning);
    QCOMPARE(message->text,
             QStringLiteral("Auf diesem Rechner ist kein Programm eingerichtet, das \"Handbuch.pdf\" anzeigen kann.\n"
                            "Bitte richten Sie ein Programm für PDF-Dateien ein. Die Datei liegt hier:\n%1")
                 .arg(QDir::toNativeSeparators(m_documentationFolder.filePath(QStringLiteral("Handbuch.pdf")))));
}

void ExternalDocumentsTest::workingDirectoryComesFirst()
{
    createFile(m_workingDirectory.path(), QStringLiteral("info_pflicht-halbjahre.pdf"));
    createFile(m_documentationFolder.path(), QStringLiteral("info_pflicht-halbjahre.pdf"));

    QVERIFY(!ExternalDocuments::open(Document::InfoPflichtHalbjahre).has_value());
    // The whole list is compared, so the copy in the second folder must not be opened in addition.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(
                           m_workingDirectory.filePath(QStringLiteral("info_pflicht-halbjahre.pdf")))});
}

void ExternalDocumentsTest::folderOfTheSameNameIsNoFile()
{
    // The name exists, but as a directory. A search that only asked whether the path exists would
    // hand the directory over.
    QVERIFY(QDir(m_workingDirectory.path()).mkdir(QStringLiteral("Handbuch.pdf")));
    QVERIFY(ExternalDocuments::open(Document::Handbuch).has_value());
    QVERIFY(m_opened.isEmpty());
}

void ExternalDocumentsTest::defaultFoldersStartWithTheWorkingDirectory()
{
    ExternalDocuments::setSearchFolders({});
    const QStringList folders = ExternalDocuments::searchFolders();
    QCOMPARE(folders, ExternalDocuments::defaultSearchFolders());
    // The current directory is the one init has switched to. For an empty list value(0) gives an
    // empty string, so the comparison fails without a crash.
    QCOMPARE(folders.value(0), QDir::currentPath());
    QVERIFY(folders.size() > 1);

    createFile(m_workingDirectory.path(), QStringLiteral("Handbuch.pdf"));
    // The file lies in the first folder of the list, so a manual in one of the later default
    // folders cannot be found in its place.
    QCOMPARE(ExternalDocuments::locate(Document::Handbuch),
             QFileInfo(m_workingDirectory.filePath(QStringLiteral("Handbuch.pdf"))).absoluteFilePath());
}

void ExternalDocumentsTest::webSiteIsOpenedOnTheHostOfTheSettings_data()
{
    // The column is a QVariant so that an invalid one can stand for "leave the default", as
    // distinct from an empty text that is really stored.
    QTest::addColumn<QVariant>("host");
    QTest::addColumn<QList<QUrl>>("opened");

    QTest::addRow("host") << QVariant(QStringLiteral("www.schule.test"))
                          << QList<QUrl>{QUrl(QStringLiteral("https://www.schule.test/"))};
    QTest::addRow("default placeholder") << QVariant() << QList<QUrl>{};
    QTest::addRow("empty") << QVariant(QString()) << QList<QUrl>{};
    // The setting takes a bare host. With a path in it nothing is opened, not even the host alone.
    QTest::addRow("with a path") << QVariant(QStringLiteral("www.schule.test/download")) << QList<QUrl>{};
}

void ExternalDocumentsTest::webSiteIsOpenedOnTheHostOfTheSettings()
{
    QFETCH(QVariant, host);
    QFETCH(QList<QUrl>, opened);

    if (host.isValid()) {
        Settings().setValue(Settings::Key::WebSiteHost, host);
    }
    ExternalDocuments::openWebSite();
    // A refused host shows only in the empty list, as the test gets no message from openWebSite to
    // look at.
    QCOMPARE(m_opened, opened);
}

ZENSIO_QT_TEST_WITHOUT_WINDOWS(ExternalDocumentsTest)
#include "ExternalDocumentsTest.moc"
