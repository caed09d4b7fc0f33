#include "ui/PrintCommands.h"

#include "print/ReportPageSetup.h"
#include "ui/ZensioDoc.h"
#include "ui/ZensioView.h"
#include "uikit/MessageBoxService.h"

#include <QAction>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace
{

const QString kPrintFailedText = QStringLiteral("Der Druckvorgang konnte nicht gestartet werden.");
constexpr qreal kPreviewShare = 0.85;
constexpr qreal kMarginMm = 15.0;

// The preview draws through a recording engine of its own; its print button hands over the
// real printer instead.
bool isPreviewDevice(QPrinter& printer)
{
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

} // namespace

PrintCommands::PrintCommands(QWidget& owner, CZensioView& view, CZensioDoc& document)
    : m_owner(owner), m_view(view), m_document(document)
{
}

PrintCommands::~PrintCommands() = default;

QPrinter& PrintCommands::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The usual margins of a letter; the driver's own are often a few millimetres only.
        m_printer->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    }
    return *m_printer;
}

void PrintCommands::runPrint()
{
    // The job's name also gives the dialog's suggested name when printing to a file.
    printer().setDocName(m_document.title());
    QPrintDialog dialog(&printer(), &m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    showOutcome(reportJob().print(printer()));
}

void PrintCommands::runPreview()
{
    printer().setDocName(m_document.title());
    // The preview lays out its pages when it opens, so it needs the report's page from the start.
    const ReportPageSetup setup(printer());
    QPrintPreviewDialog dialog(&printer(), &m_owner);
    // Large enough to read the page, and the page as wide as the window.
    const QRect available = m_owner.screen()->availableGeometry();
    dialog.resize(available.size() * kPreviewShare);
    // Through the dialog's own action, so that its tool bar shows the mode too.
    if (auto* fitWidth = dialog.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [this](QPrinter* target) { paintRequested(target); });
    dialog.exec();
}

void PrintCommands::runPageSetup()
{
    QPageSetupDialog dialog(&printer(), &m_owner);
    dialog.exec();
}

ReportJob PrintCommands::reportJob()
{
    return m_view.reportJob(m_document.title());
}

// Every drawing of the page takes the form anew, as the page is drawn from what the form shows.
void PrintCommands::paintRequested(QPrinter* target)
{
    if (target == nullptr)
        return;
    const ReportJob job = reportJob();
    if (isPreviewDevice(*target))
        job.preview(target);
    else
        showOutcome(job.print(*target));
}

void PrintCommands::showOutcome(ReportJob::PrintOutcome outcome)
{
    if (outcome == ReportJob::PrintOutcome::Failed)
        showMessageBox(&m_owner, kPrintFailedText, QString(), MessageIcon::Warning);
}
