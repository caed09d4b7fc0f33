/*
 * Drives the real overview window and checks what it shows and what it writes. Most tests first
 * call openYear(), which builds a small folder of grade files, queues it as the answer to the
 * folder dialog, triggers the menu command and waits until the model has finished loading. After
 * that they work through child widgets found by object name, and compare the table through its own
 * model, so that filter and sorting count. Exported files are judged from outside: Python scripts
 * and PDF tools run as separate processes, and their output decides. Dialog answers have to be
 * queued before the action that opens the dialog, because the dialog is answered while that action
 * runs.
 */
#include "ui/YearOverviewWindow.h"

#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "tests/ui/support/PdfPages.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"
#include "ui/GradeChart.h"
#include "ui/YearOverviewFilter.h"
#include "ui/YearOverviewModel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QToolBar>
#include <QToolTip>

#include <filesystem>
#include <fstream>
#include <iterator>

// The year overview through its real window: the menu opens a folder, the table and the figures
// above it show the year, a row opens its student, and the exports are read back.
class YearOverviewWindowTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    void menuAsksForTheFolderAndShowsTheYear();
    void cancelledFolderDialogShowsNothing();
    void activatedRowOpensTheStudentAfterTheSaveQuestion();
    void filterAndSearchFields();
    void workbookReadBack();
    void csvReadBack();
    void pdfOfAllReportsInTableOrder();
    void printAllIsOneJobOfTheShownStudents();
    void slowReadingShowsProgressAndCanBeCancelled();
    void failedExportsKeepTheOldFile();
    void namesThatAreNotUtf8OpenAndExportEach();
    void theTableKeepsTwoThirdsOfTheHeight();
    void messagesFitTheWindowWithTheWholeTextAsTip();
    void aFilterSaysHowManyItShows();
    void classListPrintedAndAsPdf_data();
    void classListPrintedAndAsPdf();
    void columnsKeepTheirTextAndTheTableScrolls_data();
    void columnsKeepTheirTextAndTheTableScrolls();

private:
    // Five students and a broken file in a folder of the test's own; the overview shows it.
    QString openYear();
    YearOverviewWindow& window() { return frame()->yearOverview(); }
    // The name has to be that of an existing QLabel, since the result of findChild is used at
    // once.
    QString label(const char* name) { return window().findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // Finds the action by its object name, so a test triggers it directly without opening a menu.
    QAction* menuAction(const char* name) { return window().findChild<QAction*>(QString::fromLatin1(name)); }
    // Names as the table shows them from top to bottom, after filter and sorting.
    QStringList shownNames();
    // Runs a program and gives its standard output; the test fails on a non-zero exit.
    QByteArray run(const QString& program, const QStringList& arguments);
};

// Returns the folder's path, or an empty string when a file could not be opened for writing, the
// command was not triggered or loading did not end within ten seconds. Callers therefore check for
// an empty result before anything else.
QString YearOverviewWindowTest::openYear()
{
    const QString folder = QDir(testFolder()).filePath(QStringLiteral("klasse"));
    // A folder left from an earlier call would add its files to the counts the tests expect.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // Three students who pass (Anna, Clara, Dora) and two who fail (Ben, Emil). With the broken
    // file that makes the six rows the tests count on. Two classes are needed so that a search for
    // "fos" can tell Dora and Emil from the rest.
    const std::pair<const char*, CNotenblatt> students[] = {
        {"anna.zsn", annaBergerPassed()},
        {"ben.zsn", benSchmidtFailed()},
        {"clara.zsn", claraWeissRetiredCourse()},
        {"dora.zsn", renamed(annaBergerPassed(), "Dora Ähre", "FOS 12")},
        {"emil.zsn", renamed(benSchmidtFailed(), "Emil Zander", "FOS 12")},
    };
    for (const auto& [name, sheet] : students) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // The QFile ends with each turn of the loop, which closes it, so the sheet is written out
        // before the folder is read.
        file.write(QByteArray::fromStdString(storeGradeFile(sheet)));
    }
    QFile broken(QDir(folder).filePath(QStringLiteral("kaputt.zsn")));
    if (!broken.open(QIODevice::WriteOnly))
        return {};
    broken.write("kein Notenblatt");
    // This file object lives until the function returns, so it is closed by hand. Otherwise its
    // buffered text might not be on disk yet when the overview reads the folder.
    broken.close();

    // Every test starts from the whole year.
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->clear();
    // The entry is chosen by its text, so the reset does not depend on its position in the list.
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Alle")));
    fileDialogs().setNextFileName(folder);
    // The spy's wait() counts only signals that arrive while it is waiting. The helper thus relies
    // on loading being finished from the event loop, not inside the triggered command.
    QSignalSpy finished(&window().model(), &YearOverviewModel::loadingFinished);
    if (!triggerCommand(command::kYearOverview) || !finished.wait(10000))
        return {};
    return folder;
}

QStringList YearOverviewWindowTest::shownNames()
{
    QStringList names;
    // The table's model is asked, not window().model(). The latter holds the whole year, whatever
    // the filter hides.
    const QAbstractItemModel* shown = window().table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        names.append(shown->index(row, YearOverviewModel::Name).data().toString());
    return names;
}

// Does not record a failure itself. It logs the error output and returns the word "failed", which
// the callers' comparisons and searches then do not accept.
QByteArray YearOverviewWindowTest::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. The exit status comes
    // before the exit code, because the code means nothing after a crash.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments << process.readAllStandardError();
        return QByteArray("failed");
    }
    // The output comes back untouched, with its final line break. Callers that compare it with
    // "ok" trim it first.
    return process.readAllStandardOutput();
}

void YearOverviewWindowTest::menuAsksForTheFolderAndShowsTheYear()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    // Comparing the whole list, not just its last entry, also shows that the command asked only
    // once.
    QCOMPARE(fileDialogs().captions(), QStringList{QStringLiteral("Jahrgang öffnen")});
    QVERIFY(window().isVisible());
    QCOMPARE(window().windowTitle(), QStringLiteral("Jahrgangsübersicht - klasse"));

    // Sorted by name at first, the broken file by its file name.
    QCOMPARE(shownNames(),
             (QStringList{"Anna Berger", "Ben Schmidt", "Clara Weiß", "Dora Ähre", "Emil Zander", "kaputt.zsn"}));
    // The broken file counts here as well: 3 passed, 2 failed and 1 unreadable make 6.
    QCOMPARE(label("studentCount"), QStringLiteral("Schülerinnen und Schüler: 6"));
    QCOMPARE(label("passedCount"), QStringLiteral("bestanden: 3"));
    QCOMPARE(label("failedCount"), QStringLiteral("nicht bestanden: 2"));
    QCOMPARE(label("unreadableCount"), QStringLiteral("nicht lesbar: 1"));
    // Anna and Dora 2,10, Clara's grade from her own sheet.
    QVERIFY(label("meanGrade").startsWith(QStringLiteral("Durchschnittsnote der Bestandenen: ")));
    // The label's fixed text has no comma, so one found here comes from the number, which must be
    // written with a decimal comma. The value itself is left open.
    QVERIFY(label("meanGrade").contains(QLatin1Char(',')));

    GradeChart* chart = window().chart();
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->bandLabels(), (QStringList{"1,0–1,9", "2,0–2,9", "3,0–4,0", "nicht bestanden"}));
    // The first three bars are checked by their sum only, so the test does not depend on which
    // band each passing grade falls into. With the fourth bar they add up to 5, so the unreadable
    // file is in none of them.
    const QList<qreal> bars = chart->barValues();
    QCOMPARE(bars.size(), 4);
    QCOMPARE(bars[0] + bars[1] + bars[2], 3.0);
    QCOMPARE(bars[3], 2.0);

    // The tool-bar button is the same command.
    QCOMPARE(frame()->toolBar()->actions().at(2), action(command::kYearOverview));
}

void YearOverviewWindowTest::cancelledFolderDialogShowsNothing()
{
    // The window may be open already; closed first, its staying hidden can be put down to the
    // cancelled dialog.
    window().close();
    // An empty name is how the queued answer says that the dialog was cancelled.
    fileDialogs().setNextFileName(QString());
    QVERIFY(triggerCommand(command::kYearOverview));
    QCOMPARE(fileDialogs().captions(), QStringList{QStringLiteral("Jahrgang öffnen")});
    QVERIFY(!window().isVisible());
    // Cancelling is no error, so no message may appear either.
    QCOMPARE(messageBoxes().count(), 0);
}

// Opens students by keyboard and by mouse. The message box count runs through the whole test: one
// box after Cancel, two after No, and still two after the double click.
void YearOverviewWindowTest::activatedRowOpensTheStudentAfterTheSaveQuestion()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    QTableView* table = window().table();
    // The fixed row numbers below depend on this order: Anna 0, Ben 1, Clara 2, Dora 3.
    table->sortByColumn(YearOverviewModel::Name, Qt::AscendingOrder);

    // A changed sheet asks first; Cancel keeps it.
    control<QLineEdit>(form::kStudentName)->setText(QStringLiteral("Noch nicht gespeichert"));
    tick();
    // Without a real change no question would come, and the answer queued next would be left over
    // for a later box.
    QVERIFY(document()->isModified());
    messageBoxes().answerNext(MessageAnswer::Cancel);
    const QModelIndex ben = table->model()->index(1, YearOverviewModel::Name);
    table->setCurrentIndex(ben);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(messageBoxes().count(), 1);
    QVERIFY(messageBoxes().boxes().first().request.text.startsWith(QStringLiteral("Änderungen in")));
    // The edited sheet has no path yet. If Cancel had let Ben's file load, its path would stand
    // here.
    QVERIFY(document()->path().isEmpty());

    // No: the student comes into the form.
    messageBoxes().answerNext(MessageAnswer::No);
    // Ben's cell is still the current one after the cancelled attempt, so the same key tries the
    // same student again.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(QFileInfo(document()->path()).fileName(), QStringLiteral("ben.zsn"));
    QCOMPARE(document()->title(), QStringLiteral("ben.zsn"));

    // A double click on an unchanged document opens at once.
    QVERIFY(!document()->isModified());
    // The Class column is used here, so that opening is also tried from a cell other than the
    // name.
    const QModelIndex dora = table->model()->index(3, YearOverviewModel::Class);
    const QRect cell = table->visualRect(dora);
    // An item view accepts a double click only on the cell that was pressed before, hence the
    // single click first. Both go to the viewport, which receives the mouse events and whose
    // coordinates visualRect() uses.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(QFileInfo(document()->path()).fileName(), QStringLiteral("dora.zsn"));
    QCOMPARE(messageBoxes().count(), 2);
}

// Filter and search narrow the list together: a row must pass both to be shown.
void YearOverviewWindowTest::filterAndSearchFields()
{
    QVERIFY(!openYear().isEmpty());
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    auto* search = window().findChild<QLineEdit*>(QStringLiteral("studentSearch"));
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(0), QStringLiteral("Alle"));

    filter->setCurrentIndex(filter->findText(QStringLiteral("Nicht bestanden")));
    // The unreadable file is listed with the failed students, although the figures count it
    // separately.
    QCOMPARE(shownNames(), (QStringList{"Ben Schmidt", "Emil Zander", "kaputt.zsn"}));
    // The search ignores case and looks at the class too: "fos" finds "FOS 12". Dora is in that
    // class as well but has passed, so only Emil is left.
    QTest::keyClicks(search, QStringLiteral("fos"));
    QCOMPARE(shownNames(), QStringList{"Emil Zander"});
    filter->setCurrentIndex(filter->findText(QStringLiteral("Alle")));
    // The search text outlives a change of filter, so Dora comes back while the three BG students
    // and the broken file stay hidden.
    QCOMPARE(shownNames(), (QStringList{"Dora Ähre", "Emil Zander"}));
    search->clear();
    // In this data the students with messages happen to be the failed ones, and the broken file
    // has a message of its own.
    filter->setCurrentIndex(filter->findText(QStringLiteral("Mit Meldungen")));
    QCOMPARE(shownNames(), (QStringList{"Ben Schmidt", "Emil Zander", "kaputt.zsn"}));
    // The figures above stay those of the whole year.
    QCOMPARE(label("studentCount"), QStringLiteral("Schülerinnen und Schüler: 6"));
}

void YearOverviewWindowTest::workbookReadBack()
{
    QVERIFY(!openYear().isEmpty());
    // An order other than the one by name, so that the workbook shows whether the export follows
    // the table or goes its own way.
    window().table()->sortByColumn(YearOverviewModel::Total, Qt::DescendingOrder);
    const QString path = QDir(testFolder()).filePath(QStringLiteral("jahrgang.xlsx"));
    fileDialogs().setNextFileName(path);
    menuAction("saveTable")->trigger();
    QCOMPARE(messageBoxes().count(), 0);
    QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Als Tabelle speichern"));

    // A failed assert ends Python with a non-zero code, which run() turns into "failed"; only a
    // complete pass prints "ok". With -c the path arrives as sys.argv[1]. Seven rows are the
    // header and six files, and totals leaves out the header and the last, broken one. Ben's
    // numbers trace the sum: 110 + 215 + 136 = 461, while the 24 is a count of courses and not
    // part of it. Failed and unreadable rows are red and have no grade.
    const QString reader = QStringLiteral(R"(
import sys, openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
rows = list(sheet.iter_rows(values_only=True))
assert rows[0] == ("Datei", "Name", "Klasse", "LK-Block", "GK-Anzahl", "GK-Block", "Prüfungsblock", "Gesamt",
                   "Note", "Ergebnis", "Meldungen", "Beste Wertung"), rows[0]
assert sheet.freeze_panes == "A2", sheet.freeze_panes
assert all(sheet.cell(row=1, column=c).font.b for c in range(1, 13))
assert sheet.column_dimensions["B"].width > 20 and sheet.column_dimensions["K"].width > 40
# Sorted as the table shows it: the highest total first, the broken file without one last.
totals = [r[7] for r in rows[1:-1]]
assert len(rows) == 7 and totals == sorted(totals, reverse=True) and rows[-1][0] == "kaputt.zsn", rows
for line, row in enumerate(rows[1:], start=2):
    red = sheet.cell(row=line, column=1).font.color
    red = red is not None and red.rgb == "FFFF0000"
    if row[0] == "kaputt.zsn":
        assert row[1:9] == (None,) * 8 and row[9], row
        assert red
        continue
    assert red == (row[9] == "Das Abitur ist nicht bestanden!"), row
    assert all(isinstance(v, (int, float)) for v in row[3:8]), row
    if red:
        assert row[8] is None, row
    else:
        assert isinstance(row[8], float) and sheet.cell(row=line, column=9).number_format == "0.00", row
ben = next(r for r in rows if r[0] == "ben.zsn")
assert ben[1:9] == ("Ben Schmidt", "BG 13b", 110, 24, 215, 136, 461, None), ben
assert ben[10] == "Eine LK Prüfung muss über 5 Punkten sein !" and ben[11] == 5, ben
print("ok")
)");
    // Debian's own interpreter, the one python3-openpyxl is installed for.
    QCOMPARE(run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), reader, path}).trimmed(), QByteArray("ok"));
    // Nothing is left beside it.
    QCOMPARE(QDir(testFolder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("jahrgang.xlsx")});
}

void YearOverviewWindowTest::csvReadBack()
{
    QVERIFY(!openYear().isEmpty());
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Nicht bestanden")));
    // The same action writes both formats; here the chosen name ends in .csv instead of .xlsx.
    const QString path = QDir(testFolder()).filePath(QStringLiteral("nicht-bestanden.csv"));
    fileDialogs().setNextFileName(path);
    menuAction("saveTable")->trigger();
    QCOMPARE(messageBoxes().count(), 0);

    // Checks the raw bytes before parsing them: a UTF-8 byte order mark, then four lines, the
    // header and three shown rows. Equal counts of CRLF and LF mean that no line ends in a bare LF
    // and that the last line is ended too. The mark's three bytes are cut off before decoding, or
    // they would stick to the first title. The numbers arrive as text, and the missing grade as an
    // empty field.
    const QString reader = QStringLiteral(R"(
import csv, sys
data = open(sys.argv[1], "rb").read()
assert data.startswith(b"\xef\xbb\xbf"), data[:10]
assert data.count(b"\r\n") == data.count(b"\n") == 4, data
rows = list(csv.reader(data[3:].decode("utf-8").splitlines(), delimiter=";"))
assert rows[0][0] == "Datei" and rows[0][8] == "Note", rows[0]
assert [r[0] for r in rows[1:]] == ["ben.zsn", "emil.zsn", "kaputt.zsn"], rows
# A failed student has no grade, as in the window.
assert rows[1][1:10] == ["Ben Schmidt", "BG 13b", "110", "24", "215", "136", "461", "",
                         "Das Abitur ist nicht bestanden!"], rows[1]
print("ok")
)");
    // This script needs only Python's standard library, so whichever python3 is on the path will
    // do.
    QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-c"), reader, path}).trimmed(), QByteArray("ok"));
}

void YearOverviewWindowTest::pdfOfAllReportsInTableOrder()
{
    QVERIFY(!openYear().isEmpty());
    window().table()->sortByColumn(YearOverviewModel::Name, Qt::DescendingOrder);
    // The name is given without an ending, and the export has to add ".pdf" itself.
    const QString path = QDir(testFolder()).filePath(QStringLiteral("berichte"));
    fileDialogs().setNextFileName(path);
    menuAction("savePdf")->trigger();
    QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Alle Berichte als PDF"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path + QStringLiteral(".pdf")), 60000);
    // The file's existence alone does not show that the export is over. The progress widget has to
    // be gone too, before the message boxes are counted and the PDF is read.
    QTRY_VERIFY_WITH_TIMEOUT(window().findChild<QWidget*>(QStringLiteral("pdfProgress")) == nullptr, 60000);
    QCOMPARE(messageBoxes().count(), 0);

    const QString pdf = path + QStringLiteral(".pdf");
    QVERIFY(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}))
                .contains(QRegularExpression(QStringLiteral("\\nPages: +5\\n"))));
    // The "-" makes pdftotext write to standard output, where run() picks the text up.
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    // Five readable students, one page each, in the table's order: by name, descending.
    QStringList order;
    // Collects where each student's heading starts in the text. The positions are kept as strings
    // so that a failing check can print them all in one line.
    for (const char* name : {"Emil Zander", "Dora Ähre", "Clara Weiß", "Ben Schmidt", "Anna Berger"})
        order.append(QString::number(text.indexOf(QStringLiteral("Ergebnisse für ") + QString::fromUtf8(name))));
    // A heading that is missing gives -1. This has to be ruled out first, since a -1 at the front
    // would satisfy the ascending check that follows.
    for (int i = 0; i < order.size(); ++i)
        QVERIFY2(order[i].toInt() >= 0, qPrintable(order.join(QLatin1Char(' '))));
    for (int i = 1; i < order.size(); ++i)
        QVERIFY2(order[i - 1].toInt() < order[i].toInt(), qPrintable(order.join(QLatin1Char(' '))));
    // pdftotext ends each page with a form feed, so five of them mean five pages.
    QCOMPARE(text.count(QStringLiteral("\f")), 5);
}

// Prints the filtered list through the print dialog into a PDF, then saves the same students with
// the PDF export and compares the two results.
void YearOverviewWindowTest::printAllIsOneJobOfTheShownStudents()
{
    QVERIFY(!openYear().isEmpty());
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Nicht bestanden")));
    const QString pdf = QDir(testFolder()).filePath(QStringLiteral("druckauftrag.pdf"));
    QPrinter& printer = frame()->printer();
    // With the PDF format and a file name the printer writes a file, so the test needs no real
    // printer. This must be set before the dialog opens, as the job starts when it is accepted.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPrintRange(QPrinter::AllPages);

    // The driver has to exist before the action is triggered, because the print dialog is modal
    // and trigger() does not return until it is closed.
    ModalDialogDriver driver([](QDialog& dialog) {
        // A failing QVERIFY leaves only this lambda, not the test, and the dialog is then not
        // accepted here. The check after the trigger is therefore needed as well.
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog) != nullptr);
        dialog.accept();
    });
    menuAction("printAll")->trigger();
    QVERIFY(driver.closedByAction());
    QCOMPARE(messageBoxes().count(), 0);
    // Ben and Emil; the broken file has no report.
    QVERIFY(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}))
                .contains(QRegularExpression(QStringLiteral("\\nPages: +2\\n"))));
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    QVERIFY(text.contains(QStringLiteral("Ergebnisse für Ben Schmidt")));
    QVERIFY(text.contains(QStringLiteral("Ergebnisse für Emil Zander")));

    // The printed pages and "Alle Berichte als PDF" hold every word and the logo in one place.
    if (!PdfPages::toolsAvailable())
        return;
    // The filter is still set, so this export holds the same two students as the print job.
    const QString saved = QDir(testFolder()).filePath(QStringLiteral("berichte.pdf"));
    fileDialogs().setNextFileName(saved);
    menuAction("savePdf")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(window().findChild<QWidget*>(QStringLiteral("pdfProgress")) == nullptr, 60000);
    const QString difference = PdfPages::wordDifference(PdfPages::words(pdf), PdfPages::words(saved), 0.5);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QList<QImage> printedPages = PdfPages::pictures(pdf, 50);
    const QList<QImage> savedPages = PdfPages::pictures(saved, 50);
    // The sizes must agree before the loop, which uses one index for both lists.
    QCOMPARE(printedPages.size(), savedPages.size());
    // Less than a thousandth of the pixels may differ, as the two files come from separate drawing
    // runs.
    for (qsizetype i = 0; i < printedPages.size(); ++i)
        QVERIFY(PdfPages::differingPixelShare(printedPages.at(i), savedPages.at(i)) < 0.001);
}

// Holds the reading back with a blocked thread, so that progress and cancelling can be checked
// without depending on the speed of the disk.
void YearOverviewWindowTest::slowReadingShowsProgressAndCanBeCancelled()
{
    const QString folder = openYear();
    QVERIFY(!folder.isEmpty());
    // The only reading thread waits, so that reading takes as long as the test wants.
    auto* readers = window().model().findChild<QThreadPool*>(QStringLiteral("gradeFileReaders"));
    QVERIFY(readers != nullptr);
    // The pool belongs to the window's model, so its size is noted here and put back at the end.
    const int threads = readers->maxThreadCount();
    readers->setMaxThreadCount(1);
    QSemaphore release;
    // This task occupies the pool's only thread, and the file tasks queue up behind it until the
    // semaphore is released.
    readers->start([&release] { release.acquire(); });
    // A failed check must not leave the reader waiting on a semaphore that is gone.
    const auto unblock = qScopeGuard([&] {
        // When the test passes, this is a second release. It only raises the semaphore's count and
        // does no harm.
        release.release();
        // The waiting task refers to the local semaphore. The guard is declared after it and so
        // runs before it is destroyed; by then the task must have ended.
        readers->waitForDone();
        readers->setMaxThreadCount(threads);
    });

    QVERIFY(window().showFolder(folder));
    auto* row = window().findChild<QWidget*>(QStringLiteral("loadingRow"));
    auto* progress = window().findChild<QProgressBar*>(QStringLiteral("loadingProgress"));
    auto* cancel = window().findChild<QPushButton*>(QStringLiteral("cancelLoading"));
    // The row is not there right after the call; it appears later, while the event loop runs.
    QVERIFY(!row->isVisible());
    QTRY_VERIFY(row->isVisible());
    QCOMPARE(progress->maximum(), 6);
    // The thread is still blocked, so no file can have been read: 0 of the five sheets and the
    // broken file.
    QCOMPARE(progress->text(), QStringLiteral("0 von 6 Dateien gelesen"));
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));

    QSignalSpy finished(&window().model(), &YearOverviewModel::loadingFinished);
    // Cancel has to come before the release. The other way round, the freed thread could read all
    // six files before the click took effect.
    QTest::mouseClick(cancel, Qt::LeftButton);
    release.release();
    // Cancelled loading must end with the same signal, or whoever waits for it would wait for
    // nothing.
    QVERIFY(finished.wait(10000));
    QVERIFY(!row->isVisible());
    // How many files were read before the cancel took hold is left open; it just must not be all
    // of them.
    QVERIFY(window().model().rowCount() < 6);

    // Opened again, the folder is read whole.
    QVERIFY(window().showFolder(folder));
    // The same spy serves again: wait() needs a new signal, so the one from the cancelled run does
    // not count.
    QVERIFY(finished.wait(10000));
    QCOMPARE(window().model().rowCount(), 6);
}

void YearOverviewWindowTest::failedExportsKeepTheOldFile()
{
    QVERIFY(!openYear().isEmpty());
    const QDir folder(QDir(testFolder()).filePath(QStringLiteral("fehler")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    // A folder stands where the file should go: nothing can replace it, and nothing is left over.
    for (const char* name : {"belegt.xlsx", "belegt.csv"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        // Creates a directory under the very name that the export is about to write.
        QVERIFY(QDir().mkpath(path));
        fileDialogs().setNextFileName(path);
        // The answer for the error box is queued before the export, as the box opens while the
        // action runs.
        messageBoxes().answerNext(MessageAnswer::Ok);
        menuAction("saveTable")->trigger();
        QCOMPARE(messageBoxes().boxes().last().request.text,
                 QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QString::fromLatin1(name)));
        QVERIFY(QFileInfo(path).isDir());
    }
    // Only files are listed, so the blocking directories do not show up. Hidden ones are included,
    // to notice a temporary file with a leading dot.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{});

    // The PDF too.
    const QString pdf = folder.filePath(QStringLiteral("belegt.pdf"));
    QVERIFY(QDir().mkpath(pdf));
    fileDialogs().setNextFileName(pdf);
    messageBoxes().answerNext(MessageAnswer::Ok);
    menuAction("savePdf")->trigger();
    // The PDF's error comes only after trigger() has returned, so the test waits for it. It is the
    // third box, after one each for the workbook and the CSV file.
    QTRY_COMPARE_WITH_TIMEOUT(messageBoxes().count(), 3, 60000);
    QCOMPARE(messageBoxes().boxes().last().request.text,
             QStringLiteral("Die PDF-Datei \"belegt.pdf\" konnte nicht geschrieben werden."));
    QVERIFY(QFileInfo(pdf).isDir());
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// Two file names that look alike once decoded must stay two files all the way through: in the
// table, when opened and in the exports.
void YearOverviewWindowTest::namesThatAreNotUtf8OpenAndExportEach()
{
    // "Müller" and "Mäller" in Latin-1: both show as "M\uFFFDller.zsn", yet each is its own file.
    const QString folder = QDir(testFolder()).filePath(QStringLiteral("latin1"));
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // The bytes of the folder's name as the file system has them, so that the raw file names can
    // be appended to them.
    const std::string nativeFolder = QFile::encodeName(folder).toStdString();
    // Qt cannot name these files to delete them with the test's folder; they go by their bytes.
    const auto removeByBytes = qScopeGuard([&] { std::filesystem::remove_all(nativeFolder); });
    // The order matters: sorted by name, Lea is row 0 and Max row 1, and the loop below uses the
    // row number as an index into this array.
    const struct {
        // A byte string on purpose. In a QString the bytes 0xFC and 0xE4 would both turn into the
        // replacement character, and the two paths would be the same.
        std::string file;
        QString name;
        CNotenblatt sheet;
    } students[] = {
        {nativeFolder + "/M\xfcller.zsn", QStringLiteral("Lea Müller"),
         renamed(annaBergerPassed(), "Lea Müller", "BG 13a")},
        {nativeFolder + "/M\xe4ller.zsn", QStringLiteral("Max Mäller"),
         renamed(benSchmidtFailed(), "Max Mäller", "BG 13b")},
    };
    for (const auto& student : students) {
        std::ofstream file(student.file, std::ios::binary);
        file << storeGradeFile(student.sheet);
        // A file that could not be created or fully written shows here, not later as a missing
        // row.
        QVERIFY(file.flush());
    }
    // This test fills its own folder without openYear(), so it has to reset search and filter
    // itself.
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->clear();
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Alle")));
    fileDialogs().setNextFileName(folder);
    QSignalSpy finished(&window().model(), &YearOverviewModel::loadingFinished);
    QVERIFY(triggerCommand(command::kYearOverview));
    QVERIFY(finished.wait(10000));
    QTableView* table = window().table();
    table->sortByColumn(YearOverviewModel::Name, Qt::AscendingOrder);
    QCOMPARE(shownNames(), QStringList({QStringLiteral("Lea Müller"), QStringLiteral("Max Mäller")}));

    // Each row opens its own file under its readable name; a save asks for a name, since the one
    // shown would be another file.
    for (int row = 0; row < 2; ++row) {
        // A modified document would bring up the save question, for which no answer is queued
        // here.
        QVERIFY(!document()->isModified());
        table->setCurrentIndex(table->model()->index(row, YearOverviewModel::Name));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(control<QLineEdit>(form::kStudentName)->text(), students[row].name);
        QCOMPARE(document()->title(), QStringLiteral("M\uFFFDller.zsn"));
        // The title shows a name, yet the path stays empty, which is why the save further down has
        // to ask for one.
        QVERIFY(document()->path().isEmpty());
    }
    QCOMPARE(messageBoxes().count(), 0);
    const QString saved = QDir(folder).filePath(QStringLiteral("Maeller.zsn"));
    fileDialogs().setNextFileName(saved);
    QVERIFY(triggerCommand(command::kFileSave));
    QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Speichern unter"));
    QCOMPARE(document()->path(), saved);
    // Max's file was opened last and then saved under a new name. His original must still hold
    // exactly the bytes written at the start.
    std::ifstream original(students[1].file, std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(original), {}), storeGradeFile(students[1].sheet));
    QVERIFY(QFile::remove(saved));
    // The copy was saved into the folder on show. The exports have to wait until the model is at
    // two rows, or the copy could turn up in them as a third student.
    QTRY_COMPARE_WITH_TIMEOUT(window().model().rowCount(), 2, 10000);

    // The exports hold both, each under its own student's name.
    const QString csv = QDir(testFolder()).filePath(QStringLiteral("latin1.csv"));
    fileDialogs().setNextFileName(csv);
    menuAction("saveTable")->trigger();
    const QString reader = QStringLiteral(R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert [r[:2] for r in rows[1:]] == [["M\ufffdller.zsn", "Lea Müller"], ["M\ufffdller.zsn", "Max Mäller"]], rows
assert [r[7] for r in rows[1:]] == ["640", "461"], rows
print("ok")
)");
    QCOMPARE(run(QStringLiteral("python3"), {QStringLiteral("-c"), reader, csv}).trimmed(), QByteArray("ok"));
    const QString pdf = QDir(testFolder()).filePath(QStringLiteral("latin1.pdf"));
    fileDialogs().setNextFileName(pdf);
    menuAction("savePdf")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(window().findChild<QWidget*>(QStringLiteral("pdfProgress")) == nullptr, 60000);
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    QCOMPARE(text.count(QStringLiteral("\f")), 2);
    for (const auto& student : students)
        QVERIFY2(text.contains(QStringLiteral("Ergebnisse für ") + student.name), qPrintable(text.left(300)));
    QCOMPARE(messageBoxes().count(), 0);
}

void YearOverviewWindowTest::theTableKeepsTwoThirdsOfTheHeight()
{
    QVERIFY(!openYear().isEmpty());
    // The default size, a small one, and about 1920 x 1080 at scale 2 without the panel.
    for (const QSize size : {QSize(1200, 700), QSize(700, 420), QSize(960, 500)}) {
        window().resize(size);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // Twice the chart's height is two thirds against one third, with two pixels allowed for
        // rounding. A chart 150 high needs a table of at least 298, as 298 + 2 = 2 * 150.
        QVERIFY2(window().table()->height() + 2 >= 2 * window().chart()->height(),
                 qPrintable(QStringLiteral("%1 / %2").arg(window().table()->height()).arg(window().chart()->height())));
        // A chart squeezed to nothing would pass the comparison above, so it must have some
        // height.
        QVERIFY(window().chart()->height() > 0);
    }
}

void YearOverviewWindowTest::messagesFitTheWindowWithTheWholeTextAsTip()
{
    QVERIFY(!openYear().isEmpty());
    // The default size.
    window().resize(1200, 700);
    QCoreApplication::processEvents();
    QTableView* table = window().table();
    const QHeaderView* header = table->horizontalHeader();
    const int messages = YearOverviewModel::Messages;
    QVERIFY2(header->sectionViewportPosition(messages) + header->sectionSize(messages) <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 + %2 > %3, length %4")
                            .arg(header->sectionViewportPosition(messages))
                            .arg(header->sectionSize(messages))
                            .arg(table->viewport()->width())
                            .arg(header->length())));
    // A maximum of 0 means that there is nothing to scroll to: all columns fit.
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    // The row is looked up by name, so this does not depend on how the table is sorted.
    const auto ben = shownNames().indexOf(QStringLiteral("Ben Schmidt"));
    const QModelIndex cell = table->model()->index(static_cast<int>(ben), messages);
    QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(cell.data().toString()));
    // Needed for the check before it: an empty text is contained in any tip, so an empty cell
    // would pass there.
    QVERIFY(!cell.data().toString().isEmpty());
}

void YearOverviewWindowTest::aFilterSaysHowManyItShows()
{
    QVERIFY(!openYear().isEmpty());
    auto* count = window().findChild<QLabel*>(QStringLiteral("shownCount"));
    // With nothing hidden the label would say nothing new, so it has to stay out of sight.
    QVERIFY(!count->isVisible());
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Nicht bestanden")));
    QVERIFY(count->isVisible());
    QCOMPARE(count->text(), QStringLiteral("3 von 6 angezeigt"));
    filter->setCurrentIndex(0);
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->setText(QStringLiteral("Anna"));
    // The search counts like the filter: the first entry, "Alle", hides nothing, and the text
    // "Anna" alone brings the number down to one.
    QCOMPARE(count->text(), QStringLiteral("1 von 6 angezeigt"));
    window().findChild<QLineEdit*>(QStringLiteral("studentSearch"))->clear();
    QVERIFY(!count->isVisible());
}

// Both rows run the same checks, so the printed list and the saved one have to meet the same
// expectations.
void YearOverviewWindowTest::classListPrintedAndAsPdf_data()
{
    QTest::addColumn<bool>("printed");
    QTest::addRow("print dialog") << true;
    QTest::addRow("PDF") << false;
}

void YearOverviewWindowTest::classListPrintedAndAsPdf()
{
    QFETCH(bool, printed);
    QVERIFY(!openYear().isEmpty());
    auto* filter = window().findChild<QComboBox*>(QStringLiteral("studentFilter"));
    filter->setCurrentIndex(filter->findText(QStringLiteral("Nicht bestanden")));
    const QString pdf = QDir(testFolder()).filePath(QStringLiteral("klassenliste.pdf"));
    // Both data rows write to this name. A file left by the other one could pass for this row's
    // result.
    QFile::remove(pdf);
    QPrinter& printer = frame()->printer();
    // A copy taken before printing. The class list is in landscape, and the frame's printer also
    // prints the reports, which must not inherit that.
    const QPageLayout reportLayout = printer.pageLayout();
    if (printed) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ModalDialogDriver driver([](QDialog& dialog) {
            QVERIFY(qobject_cast<QPrintDialog*>(&dialog) != nullptr);
            dialog.accept();
        });
        menuAction("printClassList")->trigger();
        QVERIFY(driver.closedByAction());
        // The reports keep their page.
        QCOMPARE(printer.pageLayout().orientation(), reportLayout.orientation());
    } else {
        fileDialogs().setNextFileName(pdf);
        menuAction("saveClassListPdf")->trigger();
        QCOMPARE(fileDialogs().captions().last(), QStringLiteral("Klassenliste als PDF"));
    }
    QCOMPARE(messageBoxes().count(), 0);
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    // A4 in landscape: 842 x 595 points, wider than high. The pattern also takes 841 and any
    // decimals, as the size is rounded from millimetres.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts"))),
             qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("\\nPages: +1\\n"))));
    // With -layout the text keeps its place on the page, so the titles of the header row come out
    // from left to right.
    const QString text =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    // The table's columns in its order, the shown students only, the page number.
    const QStringList headers{QStringLiteral("Name"),     QStringLiteral("Klasse"),        QStringLiteral("Gesamt"),
                              QStringLiteral("Note"),     QStringLiteral("Beste Wertung"), QStringLiteral("Ergebnis"),
                              QStringLiteral("Meldungen")};
    qsizetype at = 0;
    // Each search starts where the last title was found, so a title that stands too early in the
    // text is not found and the order is proved along with the presence.
    for (const QString& title : headers) {
        const qsizetype found = text.indexOf(title, at);
        QVERIFY2(found >= 0, qPrintable(title + QStringLiteral(" in ") + text));
        at = found;
    }
    for (const QString& shown :
         {QStringLiteral("Ben Schmidt"), QStringLiteral("Emil Zander"), QStringLiteral("Seite 1")})
        QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in ") + text));
    // Anna has passed, so the filter hides her, and the list must leave her out too.
    QVERIFY(!text.contains(QStringLiteral("Anna Berger")));
}

// The last column says whether the table should need its horizontal scroll bar: not at the default
// size, but in a narrow window or with the font doubled.
void YearOverviewWindowTest::columnsKeepTheirTextAndTheTableScrolls_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("fontScale");
    QTest::addColumn<bool>("scrolls");
    QTest::addRow("default size") << QSize(1200, 700) << 1.0 << false;
    QTest::addRow("narrow window") << QSize(640, 500) << 1.0 << true;
    QTest::addRow("large font") << QSize(1200, 700) << 2.0 << true;
}

void YearOverviewWindowTest::columnsKeepTheirTextAndTheTableScrolls()
{
    QFETCH(QSize, size);
    QFETCH(qreal, fontScale);
    QFETCH(bool, scrolls);
    QTableView* table = window().table();
    const QFont font = table->font();
    // The table's font and an open tip last beyond this function, so both are put back even when a
    // check fails halfway.
    const auto restore = qScopeGuard([&] {
        QToolTip::hideText();
        table->setFont(font);
    });
    QFont shown = font;
    // This works on a size in points. For a font set in pixels, pointSizeF() would be -1.
    shown.setPointSizeF(font.pointSizeF() * fontScale);
    // The font is set before the year is loaded, so that the columns get their widths with it.
    table->setFont(shown);
    QVERIFY(!openYear().isEmpty());
    window().resize(size);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* rows = table->model();
    const int messages = YearOverviewModel::Messages;
    // Every other column shows its whole title and its whole values.
    for (int column = 0; column < header->count(); ++column) {
        if (column == messages)
            continue;
        const QString title = rows->headerData(column, Qt::Horizontal).toString();
        const int width = header->sectionSize(column);
        // Titles are measured with the header's font and values with the table's, since only the
        // latter was scaled here.
        QVERIFY2(width >= header->fontMetrics().horizontalAdvance(title),
                 qPrintable(QStringLiteral("%1: %2").arg(title).arg(width)));
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString value = rows->index(row, column).data().toString();
            QVERIFY2(width >= table->fontMetrics().horizontalAdvance(value),
                     qPrintable(QStringLiteral("%1 in %2: %3").arg(value, title).arg(width)));
        }
    }
    // The messages keep a few words and end at the table's right edge, at once or scrolled there.
    const int ben = static_cast<int>(shownNames().indexOf(QStringLiteral("Ben Schmidt")));
    const QModelIndex cell = rows->index(ben, messages);
    QCOMPARE(cell.data().toString(), QStringLiteral("Eine LK Prüfung muss über 5 Punkten sein !"));
    // The lower limit for the one column that may be cut: its first three words have to stay
    // readable.
    QVERIFY(header->sectionSize(messages) >= table->fontMetrics().horizontalAdvance(QStringLiteral("Eine LK Prüfung")));
    QScrollBar* across = table->horizontalScrollBar();
    QCOMPARE(across->maximum() > 0, scrolls);
    // At the default size the maximum is 0 and this moves nothing, so the next check covers both
    // cases, with and without scrolling.
    across->setValue(across->maximum());
    QCOMPARE(header->sectionViewportPosition(messages) + header->sectionSize(messages), table->viewport()->width());

    // Cut short, the message shows whole as the cell's tip.
    const QRect shownCell = table->visualRect(cell);
    // Makes sure that the message really is cut off; otherwise the tip would prove nothing.
    QVERIFY(shownCell.width() < table->fontMetrics().horizontalAdvance(cell.data().toString()));
    // Stands in for a mouse resting on the cell. The view needs the position inside the viewport
    // to find the cell, and the one on the screen to place the tip.
    QHelpEvent help(QEvent::ToolTip, shownCell.center(), table->viewport()->mapToGlobal(shownCell.center()));
    // sendEvent() delivers at once, so the tip's text can be compared on the next line without
    // waiting.
    QCoreApplication::sendEvent(table->viewport(), &help);
    QCOMPARE(QToolTip::text(), cell.data(Qt::ToolTipRole).toString());
    QVERIFY(QToolTip::text().contains(cell.data().toString()));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below, after the definition.
ZENSIO_QT_TEST(YearOverviewWindowTest)
#include "YearOverviewWindowTest.moc"
