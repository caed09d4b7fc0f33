/*
 * Triggers the frame's three print commands and answers the Qt dialogs they open by callbacks,
 * then inspects what reached the disk, the printer object or the form. The printer belongs to the
 * frame and is shared by printing, preview and page setup, so its range, resolution and page
 * layout are part of what the tests check. printToPdf() points that printer at a PDF file and
 * clears its range before a command runs; the poppler tools read the result back as text, words
 * and pictures. Where those tools are absent, the tests skip or limit themselves to whether the
 * file exists.
 */
#include "core/ReportFigures.h"
#include "print/GradeFileReport.h"
#include "print/ReportPageSetup.h"
#include "tests/support/SheetFixtures.h"
#include "tests/support/qttest/QtTestProgram.h"
#include "tests/ui/support/GuiTestBase.h"
#include "tests/ui/support/ModalDialogDriver.h"
#include "tests/ui/support/PdfPages.h"
#include "ui/Commands.h"
#include "ui/FormControls.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

// The frame's print commands "Drucken...", "Seitenansicht" and "Druckereinrichtung...", driven
// through Qt's real dialogs. The frame's printer writes PDF files here, so no printer is needed.
class PrintCommandsTest : public GuiTestBase
{
    Q_OBJECT
private slots:
    // The _data slots fill the rows for the test of the same name, which QtTest then runs once per
    // row.
    void printCommandsAreEnabled_data();
    void printCommandsAreEnabled();
    void printWritesOnePageOfTheDocument();
    void printOfAnUntitledDocument();
    void printRange_data();
    void printRange();
    void cancelledPrintDialogPrintsNothing();
    void previewShowsOnePageWhateverTheRange();
    void previewOpensLargeAtTheFullWidth();
    void pagesHaveMarginsOfFifteenMillimetres();
    void printedPageEqualsThePdf_data();
    void printedPageEqualsThePdf();
    void previewShowsThePageOfThePdf();
    void printButtonOfThePreviewKeepsTheRange_data();
    void printButtonOfThePreviewKeepsTheRange();
    void reportWritesItsValuesIntoTheResultFields();
    void pageSetupChangesTheSharedPrinter();

private:
    // The frame's printer, writing a PDF of that name into the test's folder, all pages.
    QString printToPdf(const QString& name);
    // A student's sheet loaded from a grade file of that name, so the document has a title, and
    // evaluated once, as the form is a second after the load.
    void openStudent(const QString& fileName);
    static QString popplerOutput(const QString& tool, const QStringList& arguments);
    static int pageCount(const QString& pdf);
    static QStringList pdfLines(const QString& pdf);
};

namespace
{

QString collapsed(QString text)
{
    // A run of blanks, tabs or line breaks becomes one space and the ends are cut, so comparisons
    // do not depend on the column spacing that pdftotext -layout keeps.
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

QString today()
{
    // Day, month and year are written with two digits each, as the footer of the printed page is
    // expected to show them.
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
}

// The sheet fails: one GK semester too few is counted.
CNotenblatt failingSheet()
{
    CNotenblatt sheet = passingSheet();
    // Only the counted mark of one semester is taken back; the grades of the passing sheet stay,
    // so the report still has figures to print.
    sheet.row(passing::kPhy).cell(0).setCounted(0);
    return sheet;
}

// The timer is looked up by its object name, and nothing happens when the view has none by that
// name. Call it before the ticks whose result is to be compared.
void stopEvaluationTimer(CZensioView* view)
{
    // Ticks are run by hand, so that none falls between the report and the check.
    if (auto* timer = view->findChild<QTimer*>(QStringLiteral("timer8000")))
        timer->stop();
}

// Chooses "pages from ... to ..." in the print dialog.
void choosePageSpan(QDialog& dialog, int from, int to)
{
    auto* span = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* fromBox = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
    auto* toBox = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
    // A missing control marks the test as failed and leaves this helper only; the calling callback
    // goes on and still closes the dialog.
    QVERIFY(span != nullptr && fromBox != nullptr && toBox != nullptr);
    span->setChecked(true);
    // The end is set before the start, so the start does not pass the end on the way. With both
    // boxes at 1 and the span 2 to 3, the values go 1-3, then 2-3, instead of passing through 2-1.
    toBox->setValue(to);
    fromBox->setValue(from);
}

} // namespace

QString PrintCommandsTest::printToPdf(const QString& name)
{
    const QString path = testFolder() + QLatin1Char('/') + name;
    // An old file of that name would make a job that writes nothing look like a printed one, so it
    // is removed before the printer is pointed at the path.
    QFile::remove(path);
    QPrinter& printer = frame()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // The range mode and the list of page ranges are separate settings of QPrinter; both are
    // cleared, as a range left by an earlier choice would otherwise narrow the next job.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    return path;
}

void PrintCommandsTest::openStudent(const QString& fileName)
{
    CNotenblatt sheet = passingSheet();
    sheet.studentName = "Max Muster";
    sheet.className = "FOS 13b";
    // A failed check here ends this helper only, and the calling test continues. The title has to
    // equal the file name because it is expected at the top of the printed page.
    QVERIFY(document()->openDocument(writeGradeFile(fileName, sheet)));
    QCOMPARE(document()->title(), fileName);
    tick();
}

QString PrintCommandsTest::popplerOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    // A tool that is not found, runs longer than 30 seconds or ends with an error code gives an
    // empty string. pageCount() turns that into -1 and pdfLines() into an empty list, so neither
    // passes for a valid result.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PrintCommandsTest::pageCount(const QString& pdf)
{
    // Takes the number from the "Pages:" line of pdfinfo: "Pages:   1" gives 1. Without such a
    // line the result is -1, which no expected count equals.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList PrintCommandsTest::pdfLines(const QString& pdf)
{
    QStringList lines;
    // The closing "-" makes pdftotext write to standard output, where popplerOutput() collects it,
    // instead of into a file beside the PDF.
    const QString text =
        popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Empty lines are dropped, so first() and last() of the result are the top and bottom text
        // of the page and not its blank space.
        if (!collapsed(line).isEmpty())
            lines.append(collapsed(line));
    }
    return lines;
}

void PrintCommandsTest::printCommandsAreEnabled_data()
{
    QTest::addColumn<int>("command");
    QTest::addRow("Drucken") << command::kFilePrint;
    QTest::addRow("Seitenansicht") << command::kFilePrintPreview;
    QTest::addRow("Druckereinrichtung") << command::kFilePrintSetup;
}

void PrintCommandsTest::printCommandsAreEnabled()
{
    QFETCH(int, command);
    QVERIFY(action(command) != nullptr);
    QVERIFY(action(command)->isEnabled());
}

void PrintCommandsTest::printWritesOnePageOfTheDocument()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    openStudent(QStringLiteral("Muster.zsn"));
    const QString pdf = printToPdf(QStringLiteral("druck.pdf"));

    ModalDialogDriver driver([pdf](QDialog& dialog) {
        QVERIFY(qobject_cast<QPrintDialog*>(&dialog) != nullptr);
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(fileName != nullptr);
        // The dialog has to start with the file name set on the frame's printer; this shows that
        // it works on that printer and not on one of its own.
        QCOMPARE(fileName->text(), pdf);
        dialog.accept();
    });
    QVERIFY(triggerCommand(command::kFilePrint));
    QVERIFY(driver.closedByAction());

    QCOMPARE(pageCount(pdf), 1);
    const QStringList lines = pdfLines(pdf);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), QStringLiteral("Muster.zsn Max Muster"));
    QVERIFY(lines.contains(QStringLiteral("Ergebnisse für Max Muster Klasse: FOS 13b")));
    QVERIFY(lines.contains(QStringLiteral("Das Abitur ist bestanden!")));
    // The footer is the last line with text, and its "Seite -1-" belongs to the single page
    // counted above.
    QCOMPARE(lines.last(), QStringLiteral("Erstellt mit Zensio 2.0 - Abiturberechnung %1 Seite -1-").arg(today()));
    QCOMPARE(messageBoxes().count(), 0);
}

void PrintCommandsTest::printOfAnUntitledDocument()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    // No grade file is opened here, so the document has its default title and an empty sheet.
    const QString pdf = printToPdf(QStringLiteral("unbenannt.pdf"));
    ModalDialogDriver driver([](QDialog& dialog) { dialog.accept(); });
    QVERIFY(triggerCommand(command::kFilePrint));
    QVERIFY(driver.closedByAction());
    const QStringList lines = pdfLines(pdf);
    QVERIFY(!lines.isEmpty());
    // A new sheet has no name, so the title stands alone at the top.
    QCOMPARE(lines.first(), QStringLiteral("Unbenannt"));
    QVERIFY(lines.contains(QStringLiteral("1.LK NB o o o o")));
}

void PrintCommandsTest::printRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pages");
    // The document has one page, so the expected count is the overlap of the range with page 1: 2
    // to 3 gives none, and 1 to 3 gives one.
    QTest::addRow("pages 2 to 3") << 2 << 3 << 0;
    QTest::addRow("page 2") << 2 << 2 << 0;
    QTest::addRow("pages 1 to 3") << 1 << 3 << 1;
}

void PrintCommandsTest::printRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pages);
    const QString pdf = printToPdf(QStringLiteral("bereich.pdf"));
    ModalDialogDriver driver([from, to](QDialog& dialog) {
        choosePageSpan(dialog, from, to);
        dialog.accept();
    });
    QVERIFY(triggerCommand(command::kFilePrint));
    QVERIFY(driver.closedByAction());
    // The range picked in the dialog stays on the shared printer after the job, which is why
    // printToPdf() clears it each time.
    QCOMPARE(frame()->printer().printRange(), QPrinter::PageRange);
    // A range without a page of the document must leave no file at all. This is checked with or
    // without pdfinfo; the page count needs the tool.
    QCOMPARE(QFile::exists(pdf), pages > 0);
    if (pages > 0 && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QCOMPARE(pageCount(pdf), pages);
    // An empty job is no failure.
    QCOMPARE(messageBoxes().count(), 0);
}

void PrintCommandsTest::cancelledPrintDialogPrintsNothing()
{
    const QString pdf = printToPdf(QStringLiteral("abgebrochen.pdf"));
    ModalDialogDriver driver([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(triggerCommand(command::kFilePrint));
    QVERIFY(driver.closedByAction());
    // printToPdf() removed any earlier file of this name, so a file found here could only come
    // from the cancelled command.
    QVERIFY(!QFile::exists(pdf));
}

void PrintCommandsTest::previewShowsOnePageWhateverTheRange()
{
    openStudent(QStringLiteral("Vorschau.zsn"));
    const QString pdf = printToPdf(QStringLiteral("vorschau.pdf"));
    // For a print job, pages 2-3 of this one-page document would be an empty job; the preview
    // still has to show its page.
    frame()->printer().setPrintRange(QPrinter::PageRange);
    frame()->printer().setPageRanges(QPageRanges::fromString(QStringLiteral("2-3")));

    // The start value of -1 makes the comparison fail when the callback does not get as far as
    // reading the count.
    int shownPages = -1;
    ModalDialogDriver driver([&shownPages](QDialog& dialog) {
        QVERIFY(qobject_cast<QPrintPreviewDialog*>(&dialog) != nullptr);
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview != nullptr);
        shownPages = preview->pageCount();
        dialog.reject();
    });
    QVERIFY(triggerCommand(command::kFilePrintPreview));
    QVERIFY(driver.closedByAction());
    QCOMPARE(shownPages, 1);
    // The preview draws nothing onto the printer itself.
    QVERIFY(!QFile::exists(pdf));
}

void PrintCommandsTest::previewOpensLargeAtTheFullWidth()
{
    openStudent(QStringLiteral("Gross.zsn"));
    QSize shown;
    // Starts with a mode other than the expected one, so a dialog without a preview widget fails
    // the last comparison instead of passing by default.
    QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::CustomZoom;
    ModalDialogDriver driver([&](QDialog& dialog) {
        shown = dialog.size();
        if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
            mode = preview->zoomMode();
        dialog.reject();
    });
    QVERIFY(triggerCommand(command::kFilePrintPreview));
    QVERIFY(driver.closedByAction());
    const QSize available = frame()->screen()->availableGeometry().size();
    // Integer arithmetic, multiplied before divided: an available width of 1920 asks for at least
    // 15360 / 10 = 1536 pixels.
    QVERIFY(shown.width() >= available.width() * 8 / 10);
    QVERIFY(shown.height() >= available.height() * 8 / 10);
    QCOMPARE(mode, QPrintPreviewWidget::FitToWidth);
}

void PrintCommandsTest::pagesHaveMarginsOfFifteenMillimetres()
{
    const QMarginsF margins = frame()->printer().pageLayout().margins(QPageLayout::Millimeter);
    // The tolerance of half a millimetre leaves room for rounding to the printer's units: 43 whole
    // points, for example, are about 15.17 mm.
    for (qreal margin : {margins.left(), margins.top(), margins.right(), margins.bottom()})
        QVERIFY2(qAbs(margin - 15.0) < 0.5, qPrintable(QString::number(margin)));
}

void PrintCommandsTest::printedPageEqualsThePdf_data()
{
    QTest::addColumn<bool>("fromPreview");
    QTest::addRow("Drucken") << false;
    QTest::addRow("Seitenansicht, Drucken") << true;
}

// The page printed from the window and the PDF that zensio --pdf writes for the same grade file
// (the same reportOfGradeFile and ReportBook) hold every word, rule and the logo in one place,
// although the window's printer has its own resolution and margins of 15 mm.
void PrintCommandsTest::printedPageEqualsThePdf()
{
    QFETCH(bool, fromPreview);
    if (!PdfPages::toolsAvailable())
        QSKIP("poppler-utils are not installed");
    openStudent(QStringLiteral("Gleich.zsn"));
    const QString printed = printToPdf(QStringLiteral("gedruckt.pdf"));
    // A resolution set by hand serves two checks: the page must come out the same in spite of it,
    // and the printer must still have it afterwards.
    frame()->printer().setResolution(1200);

    // Declared outside the callback so that the driver of the inner print dialog outlives it and
    // can be asked further down whether it closed that dialog.
    std::unique_ptr<ModalDialogDriver> printDialog;
    ModalDialogDriver driver([&](QDialog& dialog) {
        if (!fromPreview) {
            dialog.accept();
            return;
        }
        for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
            for (QAction* entry : bar->actions()) {
                // The button of Qt's preview is found by its label, German or English, depending
                // on whether Qt's translation is loaded.
                if (entry->text() == QStringLiteral("Drucken") || entry->text() == QStringLiteral("Print")) {
                    // The inner driver is made just before the button is triggered, so it is ready
                    // when the print dialog opens on top of the preview. The return afterwards
                    // keeps the loop from triggering a second entry.
                    printDialog = std::make_unique<ModalDialogDriver>([](QDialog& inner) { inner.accept(); });
                    entry->trigger();
                    return;
                }
            }
        }
    });
    QVERIFY(triggerCommand(fromPreview ? command::kFilePrintPreview : command::kFilePrint));
    QVERIFY(driver.closedByAction());
    // On the direct path no inner driver exists and the pointer stays null; the first operand
    // keeps it from being used there.
    QVERIFY(!fromPreview || (printDialog != nullptr && printDialog->closedByAction()));
    QCOMPARE(messageBoxes().count(), 0);

    const QString expected = QDir(testFolder()).filePath(QStringLiteral("zensio-pdf.pdf"));
    // Reads the same grade file that openStudent() wrote above, so both names must stay equal. The
    // path is turned into the file system's encoding before it becomes a std::string.
    GradeFileReport report =
        reportOfGradeFile(QFile::encodeName(QDir(testFolder()).filePath(QStringLiteral("Gleich.zsn"))).toStdString(),
                          QDate::currentDate());
    QVERIFY(report.job.has_value());
    QString error;
    QVERIFY2(report.job->writePdf(expected, error), qPrintable(error));

    const QList<PdfWord> printedWords = PdfPages::words(printed);
    QVERIFY(!printedWords.isEmpty());
    // Finding the page number shows that the footer was read too, so the comparison below covers
    // the foot of the page as well.
    QVERIFY(std::any_of(printedWords.begin(), printedWords.end(),
                        [](const PdfWord& word) { return word.text == QStringLiteral("-1-"); }));
    const QString difference = PdfPages::wordDifference(printedWords, PdfPages::words(expected), 0.5);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QList<QImage> printedPages = PdfPages::pictures(printed, 50);
    const QList<QImage> expectedPages = PdfPages::pictures(expected, 50);
    QCOMPARE(printedPages.size(), 1);
    QCOMPARE(expectedPages.size(), 1);
    const double share = PdfPages::differingPixelShare(printedPages.first(), expectedPages.first());
    // Fewer than one pixel in a thousand may differ, which leaves room for slight differences at
    // edges but not for a shifted rule or logo.
    QVERIFY2(share < 0.001, qPrintable(QString::number(share)));
    // The printer keeps the page the user set up for other prints.
    QCOMPARE(frame()->printer().resolution(), 1200);
    QVERIFY(qAbs(frame()->printer().pageLayout().margins(QPageLayout::Millimeter).left() - 15.0) < 0.5);
}

void PrintCommandsTest::previewShowsThePageOfThePdf()
{
    openStudent(QStringLiteral("Vorschau.zsn"));
    // Landscape makes the user's page differ from the one the report is drawn on, so a preview
    // that merely took over the printer's page would be noticed.
    frame()->printer().setPageOrientation(QPageLayout::Landscape);
    QPageLayout shownLayout;
    int shownResolution = 0;
    ModalDialogDriver driver([&](QDialog& dialog) {
        // Read while the preview is open: during that time the shared printer has the report's
        // layout and resolution. The check after closing shows that the user's orientation has
        // come back.
        shownLayout = frame()->printer().pageLayout();
        shownResolution = frame()->printer().resolution();
        dialog.reject();
    });
    QVERIFY(triggerCommand(command::kFilePrintPreview));
    QVERIFY(driver.closedByAction());
    QVERIFY(shownLayout.isEquivalentTo(reportPageLayout()));
    QCOMPARE(shownResolution, kReportResolution);
    QCOMPARE(frame()->printer().pageLayout().orientation(), QPageLayout::Landscape);
    frame()->printer().setPageOrientation(QPageLayout::Portrait);
}

void PrintCommandsTest::printButtonOfThePreviewKeepsTheRange_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("pages");
    QTest::addRow("all pages") << QString() << 1;
    QTest::addRow("pages 2 to 3") << QStringLiteral("2-3") << 0;
}

void PrintCommandsTest::printButtonOfThePreviewKeepsTheRange()
{
    QFETCH(QString, range);
    QFETCH(int, pages);
    const QString pdf = printToPdf(QStringLiteral("aus-der-vorschau.pdf"));
    // An empty range means that the settings from printToPdf(), all pages, stay in place.
    if (!range.isEmpty()) {
        frame()->printer().setPrintRange(QPrinter::PageRange);
        frame()->printer().setPageRanges(QPageRanges::fromString(range));
    }

    std::unique_ptr<ModalDialogDriver> printDialog;
    ModalDialogDriver previewDialog([&printDialog](QDialog& dialog) {
        QAction* print = nullptr;
        for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
            for (QAction* entry : bar->actions()) {
                if (entry->text() == QStringLiteral("Drucken") || entry->text() == QStringLiteral("Print"))
                    print = entry;
            }
        }
        QVERIFY(print != nullptr);
        printDialog = std::make_unique<ModalDialogDriver>([](QDialog& inner) {
            QVERIFY(qobject_cast<QPrintDialog*>(&inner) != nullptr);
            inner.accept();
        });
        // The callback closes only the inner print dialog. The check that the preview was closed
        // therefore asks that an accepted print ends the preview as well.
        print->trigger();
    });
    QVERIFY(triggerCommand(command::kFilePrintPreview));
    QVERIFY(previewDialog.closedByAction());
    QVERIFY(printDialog != nullptr && printDialog->closedByAction());
    QCOMPARE(QFile::exists(pdf), pages > 0);
    if (pages > 0 && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QCOMPARE(pageCount(pdf), pages);
}

void PrintCommandsTest::reportWritesItsValuesIntoTheResultFields()
{
    const CNotenblatt sheet = failingSheet();
    loadSheet(sheet);
    // The view's timer is stopped before the first tick. An evaluation between the preview and the
    // comparisons would empty the total and grade fields again.
    stopEvaluationTimer(view());
    tick();
    QCOMPARE(fieldText(form::kResultText), QStringLiteral("Das Abitur ist nicht bestanden!"));
    QVERIFY(fieldText(form::kTotalField).isEmpty());
    QVERIFY(fieldText(form::kGradeField).isEmpty());

    ModalDialogDriver driver([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(triggerCommand(command::kFilePrintPreview));
    QVERIFY(driver.closedByAction());

    // What the report printed stands in the form, though the sheet has not passed.
    const ReportFigures figures = reportFigures(sheet);
    // Subjects are numbered from 1 while the array starts at 0, hence i - 1. The LK block fields
    // below have consecutive ids and count from 0.
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        QCOMPARE(fieldText(form::weightedExamFieldId(i)),
                 QString::number(figures.weightedExam.at(static_cast<std::size_t>(i - 1))));
    QCOMPARE(fieldText(form::kExamBlockField), QString::number(figures.examBlock));
    for (std::size_t i = 0; i < figures.lk.size(); ++i)
        QCOMPARE(fieldText(form::kFirstLkBlockField + static_cast<int>(i)), QString::number(figures.lk[i]));
    QCOMPARE(fieldText(form::kGkSumField), QString::number(figures.gkSum));
    QCOMPARE(fieldText(form::kTotalField), QStringLiteral("590"));
    QCOMPARE(fieldText(form::kGradeField), QStringLiteral("2.30"));
    // The count is one below the 24 that a pass needs, which is the semester taken out by
    // failingSheet().
    QCOMPARE(fieldText(form::kGkCountField), QStringLiteral("23"));

    // The next tick empties them again by the verdict.
    tick();
    QVERIFY(fieldText(form::kTotalField).isEmpty());
    QVERIFY(fieldText(form::kGradeField).isEmpty());
}

void PrintCommandsTest::pageSetupChangesTheSharedPrinter()
{
    QCOMPARE(frame()->printer().pageLayout().orientation(), QPageLayout::Portrait);
    ModalDialogDriver driver([](QDialog& dialog) {
        QVERIFY(qobject_cast<QPageSetupDialog*>(&dialog) != nullptr);
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        QVERIFY(landscape != nullptr);
        // click() goes the way of a user's press and sends the button's signals, on which the
        // dialog may depend to take over the orientation.
        landscape->click();
        dialog.accept();
    });
    QVERIFY(triggerCommand(command::kFilePrintSetup));
    QVERIFY(driver.closedByAction());
    QCOMPARE(frame()->printer().pageLayout().orientation(), QPageLayout::Landscape);
    // The setting outlives the dialog on the shared printer, so the portrait orientation found at
    // the start is put back.
    frame()->printer().setPageOrientation(QPageLayout::Portrait);
}

ZENSIO_QT_TEST(PrintCommandsTest)
#include "PrintCommandsTest.moc"
