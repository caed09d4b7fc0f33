#include "print/ReportBook.h"

#include "print/ReportPageSetup.h"

#include <QFileInfo>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <utility>

namespace
{

QString pdfError(const QString& path)
{
    return QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName());
}

bool inRange(const QPrinter& printer, int page)
{
    if (printer.printRange() != QPrinter::PageRange)
        return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(page);
}

} // namespace

ReportBook::ReportBook(std::vector<ReportJob> reports) : m_reports(std::move(reports)) {}

ReportBook::Outcome ReportBook::writePdf(const QString& path, const QString& title, QString& errorMessage,
                                         const Progress& progress) const
{
    if (m_reports.empty())
        return Outcome::NothingToDo;
    // The pages go straight into a file beside the old one, which takes the old one's place only
    // when the last page is written; a failure or a cancel removes it. Made in memory first, the
    // PDF of a large year took hundreds of megabytes.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        errorMessage = pdfError(path);
        return Outcome::Failed;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(kReportResolution);
        writer.setPageLayout(reportPageLayout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zensio 2.0"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            errorMessage = pdfError(path);
            return Outcome::Failed;
        }
        const QRect area(0, 0, writer.width(), writer.height());
        for (std::size_t i = 0; i < m_reports.size(); ++i) {
            if (i > 0)
                writer.newPage();
            m_reports[i].paint(painter, area);
            // A full disk ends the job at once instead of after every remaining page.
            if (file.error() != QFileDevice::NoError) {
                painter.end();
                errorMessage = pdfError(path);
                return Outcome::Failed;
            }
            if (progress && !progress(static_cast<int>(i) + 1)) {
                painter.end();
                return Outcome::Cancelled;
            }
        }
        if (!painter.end()) {
            errorMessage = pdfError(path);
            return Outcome::Failed;
        }
    }
    // The PDF engine does not look at what its writes return; the file remembers a failed one,
    // and an explicit flush reports the last buffer, which commit() alone does not always do.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit()) {
        errorMessage = pdfError(path);
        return Outcome::Failed;
    }
    return Outcome::Done;
}

ReportBook::Outcome ReportBook::print(QPrinter& printer, const Progress& progress) const
{
    std::vector<const ReportJob*> pages;
    for (std::size_t i = 0; i < m_reports.size(); ++i) {
        if (inRange(printer, static_cast<int>(i) + 1))
            pages.push_back(&m_reports[i]);
    }
    if (pages.empty())
        return Outcome::NothingToDo;
    const ReportPageSetup setup(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return Outcome::Failed;
    const QRect area = ReportJob::printableArea(printer);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return Outcome::Failed;
        }
        pages[i]->paint(painter, area);
        if (progress && !progress(static_cast<int>(i) + 1)) {
            printer.abort();
            painter.end();
            return Outcome::Cancelled;
        }
    }
    return painter.end() ? Outcome::Done : Outcome::Failed;
}
