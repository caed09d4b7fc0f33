#include "print/ReportBook.h"

#include "print/ReportPageSetup.h"

#include <QBuffer>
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
    // The pages are made in memory first, so the file is only touched once they are complete.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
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
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once: a failure of a final buffered flush is not
    // always reported by commit(), which would then replace the old file by a cut one.
    const QByteArray& bytes = pdf.data();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit()) {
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
