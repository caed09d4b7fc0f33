/*
 * Exports the students shown in the year overview as a table, a PDF of all reports, a print job or
 * a grade table. Each command takes its rows from the filter, so the output follows what is on
 * screen and in that order. The tables and the print job run in the calling thread. The PDF is
 * written by a worker through QtConcurrent, with m_pdf carrying its progress, cancellation and
 * result back to the window. The reports and the grade table work from the files' paths, while the
 * student table uses the evaluations the model already holds.
 */
#include "ui/YearExportCommands.h"

#include "print/GradeFileReport.h"
#include "print/ReportBook.h"
#include "services/GradeTableExport.h"
#include "services/StudentTableExport.h"
#include "ui/YearOverviewFilter.h"
#include "ui/YearOverviewModel.h"
#include "uikit/FileDialogService.h"
#include "uikit/MessageBoxService.h"
#include "uikit/WaitCursor.h"

#include <QDate>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace
{

const QString kTableFilter = QStringLiteral("Excel-Arbeitsmappe (*.xlsx);;CSV-Datei, UTF-8 (*.csv)");
const QString kPdfFilter = QStringLiteral("PDF-Dateien (*.pdf)");
// Writing the PDF shows its progress dialog only when it takes longer than this.
constexpr int kPdfDialogDelayMs = 500;

QString fileError(const QString& path)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName());
}

// The reports of the files read again as they are now, one page each, into one PDF.
void writeReports(QPromise<QString>& promise, const std::vector<std::string>& paths, const QString& target,
                  const QString& title)
{
    // Each file counts twice, once for reading and once for its page. Three files give a range of
    // 0 to 6: reading ends at 3 and the pages lead on from 4 to 6. If one of them yields no
    // report, the count stops at 5.
    promise.setProgressRange(0, static_cast<int>(paths.size()) * 2);
    std::vector<ReportJob> reports;
    const QDate today = QDate::currentDate();
    int done = 0;
    for (const std::string& path : paths) {
        // Leaves without a result, which pdfFinished() has to allow for.
        if (promise.isCanceled())
            return;
        GradeFileReport report = reportOfGradeFile(path, today);
        // A file that gives no report is left out, and the others still go into the PDF.
        if (report.job)
            reports.push_back(std::move(*report.job));
        promise.setProgressValue(++done);
    }
    const int read = done;
    QString error;
    const ReportBook::Outcome outcome =
        ReportBook(std::move(reports)).writePdf(target, title, error, [&promise, read](int pages) {
            // Called with the number of pages done; the returned value reports whether the user
            // still wants the PDF.
            promise.setProgressValue(read + pages);
            return !promise.isCanceled();
        });
    if (outcome == ReportBook::Outcome::NothingToDo)
        error = QStringLiteral("Keine der Dateien ließ sich lesen; es wurde kein PDF geschrieben.");
    // An empty text tells pdfFinished() that all went well; any other text is shown to the user.
    promise.addResult(error);
}

} // namespace

YearExportCommands::YearExportCommands(QWidget& owner, QPrinter& printer, const YearOverviewModel& model,
                                       const YearOverviewFilter& filter, const QString& title)
    : m_owner(owner), m_printer(printer), m_model(model), m_filter(filter), m_title(title)
{
    // Connected once, ahead of the connections that savePdf() adds. Qt runs slots in the order of
    // connection, so pdfFinished() sees the future before the progress dialog is closed.
    QObject::connect(&m_pdf, &QFutureWatcher<QString>::finished, &m_owner, [this] { pdfFinished(); });
}

YearExportCommands::~YearExportCommands()
{
    // Cancelling lets the worker stop at its next check, and waiting keeps it from running on
    // after this object is gone. The wait can last as long as the file or page in hand.
    m_pdf.cancel();
    m_pdf.waitForFinished();
}

// Unreadable files are included here, unlike in shownPaths(), so the student table has a row for
// each one shown.
std::vector<GradeFileEvaluation> YearExportCommands::shownRows() const
{
    std::vector<GradeFileEvaluation> rows;
    for (int row = 0; row < m_filter.rowCount(); ++row)
        rows.push_back(m_model.student(m_filter.sourceRow(row)));
    return rows;
}

std::vector<std::string> YearExportCommands::shownPaths() const
{
    std::vector<std::string> paths;
    for (int row = 0; row < m_filter.rowCount(); ++row) {
        // The filter's row numbers differ from the model's once rows are hidden or sorted, so each
        // has to be translated before the model is asked.
        const int source = m_filter.sourceRow(row);
        if (m_model.student(source).readable)
            paths.push_back(m_model.path(source));
    }
    return paths;
}

void YearExportCommands::saveTable()
{
    // The ending is added to the folder's own path, so a folder /noten/2024 suggests
    // /noten/2024.xlsx, beside the folder and not in it.
    const QString suggestion = m_model.folder() + QStringLiteral(".xlsx");
    QString path = FileDialogService::current().saveFileName(&m_owner, QStringLiteral("Als Tabelle speichern"),
                                                             suggestion, kTableFilter);
    if (path.isEmpty())
        return;
    // The ending of the chosen name decides the format, whatever its case. "Liste.CSV" is written
    // as CSV, "Liste" becomes "Liste.xlsx", and "Liste.txt" becomes "Liste.txt.xlsx".
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    if (!csv && !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    const std::vector<GradeFileEvaluation> rows = shownRows();
    if (!(csv ? writeStudentCsv(path, rows) : writeStudentXlsx(path, rows)))
        showMessageBox(&m_owner, fileError(path), QString(), MessageIcon::Error);
}

void YearExportCommands::savePdf()
{
    // m_pdf watches one future at a time; a second run would replace the one still being written.
    if (m_pdf.isRunning())
        return;
    QString path = FileDialogService::current().saveFileName(&m_owner, QStringLiteral("Alle Berichte als PDF"),
                                                             m_model.folder() + QStringLiteral(".pdf"), kPdfFilter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The paths are collected before the worker starts, which gets its own copy and so does not
    // touch the model or the filter from its thread.
    const std::vector<std::string> paths = shownPaths();
    auto* progress = new QProgressDialog(QStringLiteral("Die Berichte werden geschrieben ..."),
                                         QStringLiteral("Abbrechen"), 0, static_cast<int>(paths.size()) * 2, &m_owner);
    progress->setObjectName(QStringLiteral("pdfProgress"));
    progress->setWindowTitle(m_title);
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(kPdfDialogDelayMs);
    // The dialog outlives this method and deletes itself when the finished signal closes it.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&m_pdf, &QFutureWatcher<QString>::progressValueChanged, progress, &QProgressDialog::setValue);
    QObject::connect(&m_pdf, &QFutureWatcher<QString>::finished, progress, &QProgressDialog::close);
    QObject::connect(progress, &QProgressDialog::canceled, &m_pdf, &QFutureWatcher<QString>::cancel);
    // The future is set after the connections, so that none of its signals are missed.
    m_pdf.setFuture(QtConcurrent::run(writeReports, paths, path, m_title));
}

void YearExportCommands::pdfFinished()
{
    // A cancelled run ends without a message. The count is tested because result() needs a result
    // to be there.
    if (m_pdf.isCanceled() || m_pdf.future().resultCount() == 0)
        return;
    const QString error = m_pdf.result();
    if (!error.isEmpty())
        showMessageBox(&m_owner, error, QString(), MessageIcon::Error);
}

void YearExportCommands::printAll()
{
    std::vector<ReportJob> reports;
    const QDate today = QDate::currentDate();
    // The reports are read before the print dialog opens, because its page range depends on how
    // many can be printed: five files of which one gives no report offer pages 1 to 4.
    for (const std::string& path : shownPaths()) {
        GradeFileReport report = reportOfGradeFile(path, today);
        if (report.job)
            reports.push_back(std::move(*report.job));
    }
    if (reports.empty())
        return;
    const int pages = static_cast<int>(reports.size());
    // The dialog stores the user's choices in the shared m_printer, which print() below then uses.
    QPrintDialog dialog(&m_printer, &m_owner);
    dialog.setObjectName(QStringLiteral("printAllDialog"));
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_printer.setDocName(m_title);
    QProgressDialog progress(QStringLiteral("Die Berichte werden gedruckt ..."), QStringLiteral("Abbrechen"), 0, pages,
                             &m_owner);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kPdfDialogDelayMs);
    const ReportBook::Outcome outcome = ReportBook(std::move(reports)).print(m_printer, [&progress](int done) {
        // For a modal dialog setValue() also processes events, so a click on the cancel button is
        // noticed by the next line.
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Only a failure is reported; a print job that the user cancels ends quietly.
    if (outcome == ReportBook::Outcome::Failed)
        showMessageBox(&m_owner, QStringLiteral("Der Druckvorgang konnte nicht gestartet werden."), QString(),
                       MessageIcon::Error);
}

void YearExportCommands::saveGradeTable()
{
    const std::vector<std::string> paths = shownPaths();
    // Without a readable file there is nothing to export, so the file dialog does not open at all.
    if (paths.empty())
        return;
    QString path =
        FileDialogService::current().saveFileName(&m_owner, QStringLiteral("Notentabelle exportieren"),
                                                  m_model.folder() + QStringLiteral("-Noten.xlsx"), kTableFilter);
    if (path.isEmpty())
        return;
    // Either ending is kept as typed, and any other name gets .xlsx. The format is not passed on
    // separately; the export receives just the path.
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) &&
        !path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".xlsx");
    GradeTableExportResult result;
    {
        // The inner block ends the wait cursor's lifetime before an error message can open.
        const WaitCursor wait;
        result = exportGradeTable(path, paths);
    }
    if (!result.written)
        showMessageBox(&m_owner, QString::fromStdString(result.error), QString(), MessageIcon::Error);
}
