#include "print/ReportJob.h"

#include "print/ReportFont.h"
#include "print/ReportPainter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <utility>

namespace
{

constexpr int kPdfResolution = 600;
constexpr qreal kPdfMarginMm = 5.0;

bool rangeHasFirstPage(const QPrinter& printer)
{
    if (printer.printRange() != QPrinter::PageRange)
        return true;
    const QPageRanges ranges = printer.pageRanges();
    return ranges.isEmpty() || ranges.contains(1);
}

QString pdfError(const QString& path)
{
    return QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.").arg(QFileInfo(path).fileName());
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
    painter.save();
    ReportPainter(painter, m_font).paint(m_page, printable, m_logo);
    painter.restore();
}

ReportJob::PrintOutcome ReportJob::print(QPrinter& printer) const
{
    if (!rangeHasFirstPage(printer))
        return PrintOutcome::NothingToPrint;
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
    // The page is made in memory first, so the file is only touched once it is complete.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(QString::fromStdString(m_page.title));
        writer.setCreator(QStringLiteral("Zensio 2.0"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            errorMessage = pdfError(path);
            return false;
        }
        paint(painter, QRect(0, 0, writer.width(), writer.height()));
        if (!painter.end()) {
            errorMessage = pdfError(path);
            return false;
        }
    }
    QSaveFile file(path);
    // Unbuffered, so that a short write shows at once: a failure of a final buffered flush is not
    // always reported by commit(), which would then replace the old file by a cut one.
    const QByteArray& bytes = pdf.data();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit()) {
        errorMessage = pdfError(path);
        return false;
    }
    return true;
}

QRect ReportJob::printableArea(const QPrinter& printer)
{
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    return printer.fullPage() ? page : QRect(QPoint(0, 0), page.size());
}
