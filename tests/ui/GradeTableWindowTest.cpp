/*
 * Drives the export and import of the grade table through the real year overview window, with file
 * names, message box answers and dialog clicks prepared in advance. A test starts with openYear(),
 * which writes two grade files and waits until they are loaded; the import tests that need a valid
 * table then call filledTable(), which exports those files and alters two cells. The import
 * preview is modal, so its ModalDialogDriver has to exist before the menu action is triggered, and
 * the outcome is checked after the action returns. Results are read from the dialog's lists, the
 * recorded message boxes and the bytes on disk.
 */
#include "file/GradeFile.h"
#include "services/GradeTableExport.h"
#include "services/TableFileReader.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/qttest/FileBytes.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "ui/YearOverviewModel.h"
#include "ui/YearOverviewWindow.h"
#include "uikit/DropDownList.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The grade table through the year overview's real window: the export writes the shown students,
// the import shows every change and problem in its preview and writes only after "Übernehmen".
class GradeTableWindowTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots one by one as tests; the members in the plain private section
    // below are helpers and are not run.
    void exportWritesTheShownStudents();
    void previewListsTheChangesAndApplyWritesThem();
    void cancelledPreviewWritesNothing();
    void refusedTableGivesItsMessage();
    void openStudentIsSavedFirstAndShownAsWritten();

private:
    // Anna and Ben in a folder of the test's own, shown in the overview.
    QString openYear();
    // A CSV table of the year with Anna's Mat Q3 at 10 and a problem in Ben's lines.
    QString filledTable(const QString& folder);
    YearOverviewWindow& window() { return frame()->yearOverview(); }
    // The name is the action's object name, not its visible text. An unknown name gives null.
    QAction* menuAction(const char* name) { return window().findChild<QAction*>(QString::fromLatin1(name)); }
    static QStringList texts(const QListWidget* list);
};

// Returns the folder, or an empty string if a file can't be written or the loading doesn't finish.
// Qt's check macros leave only the function they stand in, so the caller has to verify the result
// itself.
QString GradeTableWindowTest::openYear()
{
    const QString folder = QDir(testFolder()).filePath(QStringLiteral("jahrgang"));
    // Files left by an earlier call would otherwise be loaded as further students or keep edited
    // grades.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, sheet] : {std::pair{"anna.zsn", annaBergerPassed()}, {"ben.zsn", benSchmidtFailed()}}) {
        // The file object lives for one pass of the loop, so its content is flushed and closed
        // before the overview reads the folder.
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray::fromStdString(storeGradeFile(sheet)));
    }
    // A search text still in the field would filter the students that are about to be loaded.
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->clear();
    fileDialogs().setNextFileName(folder);
    // The spy has to be connected before the command starts the loading. wait() counts only
    // signals that arrive after it is called, so this relies on the loading finishing in the event
    // loop, within 10000 ms.
    QSignalSpy finished(&window().model(), &YearOverviewModel::loadingFinished);
    if (!triggerCommand(command::kYearOverview) || !finished.wait(10000))
        return {};
    return folder;
}

// Needs the two files from openYear(). The table is a real export whose text is changed
// afterwards, so everything but the two edited cells matches the files at the time of the call.
// Returns an empty string on failure.
QString GradeTableWindowTest::filledTable(const QString& folder)
{
    const QString table = QDir(testFolder()).filePath(QStringLiteral("noten.csv"));
    const std::vector<std::string> files{
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("anna.zsn"))).toStdString(),
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("ben.zsn"))).toStdString()};
    if (!exportGradeTable(table, files).written)
        return {};
    QByteArray csv = fileBytes(table);
    // The third points column goes from 9 to 10, which the preview reports as Mat Q3. replace()
    // does nothing when the pattern is absent, so the pattern must match the fixture's exported
    // row exactly.
    csv.replace("BG 13a;3;Mat;8;7;9;9;", "BG 13a;3;Mat;8;7;10;9;");
    // The fourth points value becomes 7,5, which is not a whole number, so the import has to
    // report Deu Q4 instead of taking it over.
    csv.replace("BG 13b;3;Deu;9;8;9;10;", "BG 13b;3;Deu;9;8;9;7,5;");
    QFile file(table);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(csv);
    return table;
}

QStringList GradeTableWindowTest::texts(const QListWidget* list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->text());
    return shown;
}

void GradeTableWindowTest::exportWritesTheShownStudents()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    // The search leaves only Ben shown, and the export is expected to follow that filter and not
    // the whole folder.
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->setText(QStringLiteral("Ben"));
    QAction* exportGrades = menuAction("exportGrades");
    QVERIFY(exportGrades->isEnabled());
    QCOMPARE(exportGrades->text(), QStringLiteral("Notentabelle e&xportieren..."));
    // The name has no extension; the file is read back below with .xlsx, so the export must have
    // added it.
    const QString table = QDir(testFolder()).filePath(QStringLiteral("ben-noten"));
    fileDialogs().setNextFileName(table);
    exportGrades->trigger();
    QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Notentabelle exportieren"));
    const TableReading reading = readTableFile(table + QStringLiteral(".xlsx"));
    QVERIFY2(reading.ok(), reading.error.c_str());
    // One heading row and Ben's 12 rows; with Anna included there would be more. Index 1 is
    // therefore the first row of a student.
    QCOMPARE(reading.table.size(), std::size_t(13));
    QCOMPARE(reading.table[1][1], std::string("Ben Schmidt"));
    QCOMPARE(messageBoxes().count(), 0);

    // Nothing shown, nothing to export.
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->setText(QStringLiteral("niemand"));
    QVERIFY(!exportGrades->isEnabled());
    // The import doesn't depend on the filter, so it stays available with an empty list.
    QVERIFY(menuAction("importGrades")->isEnabled());
}

void GradeTableWindowTest::previewListsTheChangesAndApplyWritesThem()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    const QString table = filledTable(folder);
    QVERIFY(!table.isEmpty());
    const QString anna = QDir(folder).filePath(QStringLiteral("anna.zsn"));
    const QString ben = QDir(folder).filePath(QStringLiteral("ben.zsn"));
    const QByteArray benBefore = fileBytes(ben);

    fileDialogs().setNextFileName(table);
    QStringList shownChanges, shownProblems, evaluations, problemsAfterApply;
    QString previewSummary, outcomeSummary;
    // Starts as true so that the check below fails if the driver's function never gets as far as
    // comparing the file.
    bool writtenBeforeApply = true;
    // Runs while trigger() is still blocked in the modal preview. A failed check in here leaves
    // only this function and not the test, hence the closedByAction() check after the import.
    ModalDialogDriver driver([&](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("gradeTablePreview"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Notentabelle importieren - noten.csv"));
        previewSummary = dialog.findChild<QLabel*>(QStringLiteral("gradeSummary"))->text();
        shownChanges = texts(dialog.findChild<QListWidget*>(QStringLiteral("gradeChanges")));
        shownProblems = texts(dialog.findChild<QListWidget*>(QStringLiteral("gradeProblems")));
        writtenBeforeApply = fileBytes(anna) != QByteArray::fromStdString(storeGradeFile(annaBergerPassed()));
        auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("applyGrades"));
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        // The click is handled before mouseClick() returns, so the file is already written here.
        // The same label and list now hold the outcome: the summary of the written grades and each
        // student's evaluation in place of the changes.
        outcomeSummary = dialog.findChild<QLabel*>(QStringLiteral("gradeSummary"))->text();
        evaluations = texts(dialog.findChild<QListWidget*>(QStringLiteral("gradeChanges")));
        problemsAfterApply = texts(dialog.findChild<QListWidget*>(QStringLiteral("gradeProblems")));
        QVERIFY(apply->isHidden());
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("closePreview"));
        QCOMPARE(close->text(), QStringLiteral("Schließen"));
        QTest::mouseClick(close, Qt::LeftButton);
    });
    QVERIFY(menuAction("importGrades")->isEnabled());
    menuAction("importGrades")->trigger();
    QVERIFY(driver.closedByAction());
    QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Notentabelle importieren"));

    QCOMPARE(previewSummary, QStringLiteral("Die Tabelle ändert 1 Note in 1 Datei. 1 Problem."));
    QCOMPARE(shownChanges, QStringList{QStringLiteral("Anna Berger: Mat Q3 9 → 10")});
    QCOMPARE(shownProblems, QStringList{QStringLiteral(
                                "Tabellenzeile 16: Ben Schmidt, Deu Q4: „7,5“ ist keine Punktzahl (0 bis 15).")});
    QVERIFY(!writtenBeforeApply);
    QCOMPARE(outcomeSummary, QStringLiteral("1 Note in 1 Datei wurde geändert."));
    // What was not taken over stays in view after writing.
    QCOMPARE(problemsAfterApply, shownProblems);
    QVERIFY(!evaluations.isEmpty());
    QVERIFY(evaluations.first().startsWith(QStringLiteral("Anna Berger (anna.zsn): Das Abitur ist bestanden! Note ")));

    // Rows and cells count from 0, so row 2, cell 2 is Mat Q3. Comparing whole files shows that
    // the import changed this one value and nothing else in Anna's file.
    CNotenblatt expected = annaBergerPassed();
    expected.row(2).cell(2).writePoints(10);
    QCOMPARE(fileBytes(anna), QByteArray::fromStdString(storeGradeFile(expected)));
    QCOMPARE(fileBytes(ben), benBefore);
    QCOMPARE(messageBoxes().count(), 0);
}

void GradeTableWindowTest::cancelledPreviewWritesNothing()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    const QString table = filledTable(folder);
    const QString anna = QDir(folder).filePath(QStringLiteral("anna.zsn"));
    const QByteArray before = fileBytes(anna);
    fileDialogs().setNextFileName(table);
    ModalDialogDriver driver([](QDialog& dialog) {
        // Before anything is applied, the same button that later closes the outcome acts as
        // cancel.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closePreview")), Qt::LeftButton);
    });
    menuAction("importGrades")->trigger();
    QVERIFY(driver.closedByAction());
    QCOMPARE(fileBytes(anna), before);

    // A cancelled file dialog asks nothing further.
    fileDialogs().setNextFileName(QString());
    menuAction("importGrades")->trigger();
    QCOMPARE(messageBoxes().count(), 0);
}

void GradeTableWindowTest::refusedTableGivesItsMessage()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    const QString table = QDir(testFolder()).filePath(QStringLiteral("kaputt.xlsx"));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keine Arbeitsmappe");
    // Closing puts the text on disk before the import opens the file.
    file.close();
    fileDialogs().setNextFileName(table);
    // No driver is set up, because the table is refused with a message box before a preview would
    // appear.
    menuAction("importGrades")->trigger();
    QCOMPARE(messageBoxes().count(), 1);
    QCOMPARE(
        messageBoxes().last().request.text,
        QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe (.xlsx): sie lässt sich nicht als ZIP-Archiv öffnen."));
    QCOMPARE(messageBoxes().last().request.icon, MessageIcon::Error);
}

void GradeTableWindowTest::openStudentIsSavedFirstAndShownAsWritten()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    // The table must be exported before the remarks are edited: saving them later makes Anna's
    // file newer than the table, which is what the first import has to notice.
    const QString table = filledTable(folder);
    const QString anna = QDir(folder).filePath(QStringLiteral("anna.zsn"));
    QVERIFY(document()->openDocument(anna));
    control<QPlainTextEdit>(form::kRemarks)->setPlainText(QStringLiteral("vor dem Import"));
    // The tick carries the form's text over into the document; only then does it count as
    // modified.
    tick();
    QVERIFY(document()->isModified());

    // Saved first: the change of the remarks stays, and the preview still sees the table's file as
    // changed since the export.
    messageBoxes().answerNext(MessageAnswer::Yes);
    fileDialogs().setNextFileName(table);
    QStringList shownProblems;
    ModalDialogDriver saved([&](QDialog& dialog) {
        shownProblems = texts(dialog.findChild<QListWidget*>(QStringLiteral("gradeProblems")));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closePreview")), Qt::LeftButton);
    });
    menuAction("importGrades")->trigger();
    QVERIFY(saved.closedByAction());
    // The one box is the question about saving; the outdated file is reported in the preview and
    // not in a box of its own.
    QCOMPARE(messageBoxes().count(), 1);
    QVERIFY(messageBoxes().last().request.text.startsWith(QStringLiteral("Änderungen in anna.zsn")));
    QVERIFY(!document()->isModified());
    QVERIFY(shownProblems.first().contains(QStringLiteral("Anna Berger (anna.zsn): Die Notendatei wurde nach dem "
                                                          "Export der Tabelle geändert")));

    // A fresh table: the open student shows the written points at once.
    const QString fresh = filledTable(folder);
    fileDialogs().setNextFileName(fresh);
    ModalDialogDriver applied([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("applyGrades")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closePreview")), Qt::LeftButton);
    });
    menuAction("importGrades")->trigger();
    QVERIFY(applied.closedByAction());
    // The list for row 2, cell 2 is the same Mat Q3 as in the file. The form has to reload after
    // the import without marking the document as modified, and the remarks saved earlier must
    // survive.
    QCOMPARE(control<DropDownList>(form::pointsListId(2, 2))->currentText(), QStringLiteral("10"));
    QCOMPARE(control<QPlainTextEdit>(form::kRemarks)->toPlainText(), QStringLiteral("vor dem Import"));
    QVERIFY(!document()->isModified());
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included here,
// after the class.
ZENSIO_QT_TEST(GradeTableWindowTest)
#include "GradeTableWindowTest.moc"
