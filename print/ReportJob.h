#pragma once

#include "core/Notenblatt.h"
#include "core/ReportPage.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

// One print, preview or PDF job of the report. It takes the sheet as the form shows it when the
// job begins, holds the job's print font for its life and draws the single page with
// ReportPainter. The logo is the caller's picture (150 x 80 pixels); a null image leaves the
// logo out and the rest of the page stands.
class ReportJob
{
public:
    enum class PrintOutcome { Printed, NothingToPrint, Failed };

    // title is the document's title; an empty one prints as "Unbenannt".
    ReportJob(const CNotenblatt& sheet, const QString& title, const QDate& printDate, QImage logo);

    // The values the form shows in its result fields while it prints.
    const ReportFigures& figures() const { return m_page.figures; }

    // Draws page 1 onto any painter within the printable area, in device units.
    void paint(QPainter& painter, const QRect& printable) const;
    // One page on a printer set up by the print dialog, on the report's own page (ReportPageSetup);
    // a page range without page 1 starts no job at all.
    PrintOutcome print(QPrinter& printer) const;
    // For QPrintPreviewDialog::paintRequested: the single page, whatever range the printer holds.
    // The preview's printer must hold the report's page (ReportPageSetup) before the preview opens.
    void preview(QPrinter* printer) const;
    // A one-page A4 PDF at 600 dpi, as ReportBook writes it. The file is replaced only when it
    // was written whole; on failure errorMessage holds a German message and false is returned.
    bool writePdf(const QString& path, QString& errorMessage) const;

    // The printer's usable page area in the coordinates its painter draws in.
    static QRect printableArea(const QPrinter& printer);

private:
    ReportPage m_page;
    QFont m_font;
    QImage m_logo;
};
