/*
 * Defines the report page and lends it to a printer: the constructor notes the printer's layout
 * and resolution before changing them, and the destructor restores both.
 */
#include "print/ReportPageSetup.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPrinter>

namespace
{

constexpr qreal kReportMarginMm = 5.0;

} // namespace

QPageLayout reportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                       QPageLayout::Millimeter);
}

ReportPageSetup::ReportPageSetup(QPrinter& printer)
    : m_printer(printer), m_ownLayout(printer.pageLayout()), m_ownResolution(printer.resolution())
{
    m_printer.setResolution(kReportResolution);
    if (m_printer.setPageLayout(reportPageLayout()))
        return;
    // A printer that cannot print that close to the edge keeps its smallest margins instead.
    m_printer.setPageSize(QPageSize(QPageSize::A4));
    m_printer.setPageOrientation(QPageLayout::Portrait);
    // The minimum margins are given in the saved layout's units, so those units go with them.
    m_printer.setPageMargins(m_ownLayout.minimumMargins(), m_ownLayout.units());
}

// Must run after painting has ended, because an active printer refuses a new resolution.
ReportPageSetup::~ReportPageSetup()
{
    m_printer.setPageLayout(m_ownLayout);
    m_printer.setResolution(m_ownResolution);
}
