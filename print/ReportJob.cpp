/*
 * Lays out the page once, in the constructor, and draws it through paint() for printer, preview
 * and PDF alike; the PDF goes by way of a ReportBook holding this one report.
 */
#include "print/ReportJob.h"

#include "print/ReportBook.h"
#include "print/ReportFont.h"
#include "print/ReportPageSetup.h"
#include "print/ReportPainter.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <utility>

namespace
{

bool rangeHasFirstPage(const QPrinter& printer)
{
    if (printer.printRange() != QPrinter::PageRange)
        return true;
    const QPageRanges ranges = printer.pageRanges();
    // A range choice without any ranges counts as the whole document; 2-3 gives false.
    return ranges.isEmpty() || ranges.contains(1);
}

} // namespace

ReportJob::ReportJob(const CNotenblatt& sheet, const QString& title, const QDate& printDate, QImage logo)
    : m_page(
          reportPage(sheet, title.toStdString(), printDateText(printDate.day(), printDate.month(), printDate.year()))),
      m_font(reportPrintFont()), m_logo(std::move(logo))
{
}

void ReportJob::paint(QPainter& painter, const QRect& printable) const
{
    // ReportPainter sets its own font on the painter, so the caller's state is put back
    // afterwards.
    painter.save();
    ReportPainter(painter, m_font).paint(m_page, printable, m_logo);
    painter.restore();
}

ReportJob::PrintOutcome ReportJob::print(QPrinter& printer) const
{
    if (!rangeHasFirstPage(printer))
        return PrintOutcome::NothingToPrint;
    // Declared before the painter and so destroyed after it: the printer gets its own page back
    // only when the job has ended.
    const ReportPageSetup setup(printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    paint(painter, printableArea(printer));
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

void ReportJob::preview(QPrinter* printer) const
{
    QPainter painter;
    if (printer != nullptr && painter.begin(printer))
        paint(painter, printableArea(*printer));
}

bool ReportJob::writePdf(const QString& path, QString& errorMessage) const
{
    return ReportBook({*this}).writePdf(path, QString::fromStdString(m_page.title), errorMessage) ==
           ReportBook::Outcome::Done;
}

QRect ReportJob::printableArea(const QPrinter& printer)
{
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    // Without full page the painter's origin already lies inside the margins, so a page at (118,
    // 118) becomes (0, 0); keeping the offset would apply the margins twice.
    return printer.fullPage() ? page : QRect(QPoint(0, 0), page.size());
}
