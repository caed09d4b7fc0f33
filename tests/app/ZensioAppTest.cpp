/*
 * Checks the application from the outside: how its window starts with no file, a good file and a
 * missing one, and what the about, manual and logo commands do. The start-up tests create an
 * application of their own, while the command tests work on the window of the fixture. Nothing is
 * really opened in the manual and logo tests, since a replaced opener records the addresses in a
 * list. That list, the opener and the search folders outlive a single test, so the tests clear or
 * reset them.
 */
#include "services/ExternalDocuments.h"
#include "services/Settings.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The application's start-up of the window, the about box and the services behind the manual
// command and the logo button.
class ZensioAppTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void startingWithoutAFileShowsAnEmptyForm();
    void startingWithAFileShowsThatStudent();
    void startingWithAnUnreadableFileFails();
    void standardDialogsSpeakGerman();
    void aboutBoxShowsItsTexts();
    void manualCommandShowsItsMessageWhenTheFileIsMissing();
    void manualCommandOpensTheManual();
    void logoButtonOpensTheWebSite();

private:
    // Shared by all test slots, because Qt Test runs them on one object; a test that compares the
    // whole list clears it first.
    QList<QUrl> m_opened;
};

void ZensioAppTest::startingWithoutAFileShowsAnEmptyForm()
{
    CZensioApp app;
    QVERIFY(app.initInstance());
    QVERIFY(app.mainFrame()->isVisible());
    QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("Unbenannt[*] - Zensio"));
    QCOMPARE(app.mainFrame()->pos(), QPoint(5, 5));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.zensio.Zensio"));
    const QString path = testFolder() + QStringLiteral("/start.zsn");
    QVERIFY(app.mainFrame()->document()->saveTo(path));
    // Saving the untouched form pins the size of the file format: a field added, dropped or
    // resized changes the 1566 bytes.
    QCOMPARE(QFile(path).size(), 1566);
}

void ZensioAppTest::startingWithAFileShowsThatStudent()
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Lena";
    const QString path = writeGradeFile(QStringLiteral("lena.zsn"), sheet);
    CZensioApp app;
    QVERIFY(app.initInstance(QFile::encodeName(path).toStdString()));
    CZensioView* started = app.mainFrame()->view();
    QCOMPARE(started->control<QLineEdit>(form::kStudentName)->text(), QStringLiteral("Lena"));
    // An oral exam without an entry is held as a single space, not as an empty string.
    QCOMPARE(started->sheet().oralExam[0], std::string(" "));
    QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("lena.zsn[*] - Zensio"));
    // Loading alone must switch the evaluation on, yet must not count as a change by the user.
    QVERIFY(started->isEvaluating());
    QVERIFY(!app.mainFrame()->document()->isModified());
}

void ZensioAppTest::startingWithAnUnreadableFileFails()
{
    CZensioApp app;
    // No file of this name is written by the test, so initInstance() has to fail, with one message
    // box and no visible window.
    QVERIFY(!app.initInstance(QFile::encodeName(testFolder() + QStringLiteral("/fehlt.zsn")).toStdString()));
    QCOMPARE(messageBoxes().count(), 1);
    QVERIFY(!app.mainFrame()->isVisible());
}

void ZensioAppTest::standardDialogsSpeakGerman()
{
    // The lookup uses Qt's own context and source text, so it fails when no German translation of
    // the platform texts is loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void ZensioAppTest::aboutBoxShowsItsTexts()
{
    QStringList texts;
    QString caption;
    // The driver is set up before the command is triggered, and its callback works on the open
    // dialog. The texts are copied out there, to be compared after the box has closed.
    ModalDialogDriver driver([&](QDialog& about) {
        caption = about.windowTitle();
        for (QLabel* label : about.findChildren<QLabel*>())
            texts.append(label->text());
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("control1"));
        // A failing QVERIFY returns only from the lambda here; it keeps the null pointer from
        // being used below.
        QVERIFY(ok != nullptr);
        QVERIFY(ok->isDefault());
        ok->click();
    });
    QVERIFY(triggerCommand(command::kAppAbout));
    QVERIFY(driver.acted());
    // Tells a box closed by the OK button from one that had to be closed in another way.
    QVERIFY2(driver.closedByAction(), "OK left the about box open");
    QCOMPARE(caption, QStringLiteral("Info über Zensio"));
    QVERIFY(texts.contains(QStringLiteral("Zensio, Version 4.5 (Abitur ab 2026)")));
    QVERIFY(texts.contains(QStringLiteral("Stand: 22.06.2025")));
}

void ZensioAppTest::manualCommandShowsItsMessageWhenTheFileIsMissing()
{
    ExternalDocuments::setOpener([this](const QUrl& url) { m_opened << url; });
    // Only the test folder is searched. Slots run in the order of their declaration, so the manual
    // that the next test writes is not there yet.
    ExternalDocuments::setSearchFolders({testFolder()});
    QVERIFY(triggerCommand(command::kManual));
    QCOMPARE(messageBoxes().count(), 1);
    const auto& box = messageBoxes().last();
    QCOMPARE(box.request.caption, QStringLiteral("Error"));
    QVERIFY(box.request.text.contains(QStringLiteral("Handbuch.pdf")));
    // The message has to belong to the main window.
    QCOMPARE(box.owner.data(), static_cast<QWidget*>(frame()));
    QVERIFY(m_opened.isEmpty());
    // An empty function and an empty list take the test's opener and folders away again.
    ExternalDocuments::setOpener({});
    ExternalDocuments::setSearchFolders({});
}

void ZensioAppTest::manualCommandOpensTheManual()
{
    m_opened.clear();
    ExternalDocuments::setOpener([this](const QUrl& url) { m_opened << url; });
    ExternalDocuments::setSearchFolders({testFolder()});
    // The content does not matter to the checks below, which compare only the address handed to
    // the opener.
    writeBytes(QStringLiteral("Handbuch.pdf"), QByteArray("%PDF-1.4\n"));
    QVERIFY(triggerCommand(command::kManual));
    QCOMPARE(messageBoxes().count(), 0);
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(testFolder() + QStringLiteral("/Handbuch.pdf"))});
    ExternalDocuments::setOpener({});
    ExternalDocuments::setSearchFolders({});
}

void ZensioAppTest::logoButtonOpensTheWebSite()
{
    m_opened.clear();
    ExternalDocuments::setOpener([this](const QUrl& url) { m_opened << url; });
    // The placeholder host of a fresh installation is never contacted.
    control<QPushButton>(form::kLogoButton)->click();
    QVERIFY(m_opened.isEmpty());
    // The same button works right after the setting changes, so the host must be looked up at the
    // click and not kept from start-up.
    Settings().setValue(Settings::Key::WebSiteHost, QStringLiteral("www.schule.test"));
    control<QPushButton>(form::kLogoButton)->click();
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.schule.test/"))});
    ExternalDocuments::setOpener({});
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZENSIO_QT_TEST(ZensioAppTest)
#include "ZensioAppTest.moc"
