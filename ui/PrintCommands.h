#pragma once

#include "print/ReportJob.h"

#include <memory>

class CZensioDoc;
class CZensioView;
class QPrinter;
class QWidget;

// The frame's commands "Drucken...", "Seitenansicht" and "Druckereinrichtung...", one run
// function each. They share one printer for the program's life, so the set-up and the last print
// dialog's choices carry over to the next job. Each job takes the form as it stands when the job
// begins.
class PrintCommands
{
public:
    PrintCommands(QWidget& owner, CZensioView& view, CZensioDoc& document);
    ~PrintCommands();

    PrintCommands(const PrintCommands&) = delete;
    PrintCommands& operator=(const PrintCommands&) = delete;

    // The print dialog, then one page; a page range without page 1 prints nothing.
    void runPrint();
    // The preview of the single page, whose print button prints as runPrint() does.
    void runPreview();
    // The page set-up of the shared printer.
    void runPageSetup();

    // Made on first use: asking for the printers may wait on the print system.
    QPrinter& printer();

private:
    ReportJob reportJob();
    void paintRequested(QPrinter* target);
    void showOutcome(ReportJob::PrintOutcome outcome);

    QWidget& m_owner;
    CZensioView& m_view;
    CZensioDoc& m_document;
    std::unique_ptr<QPrinter> m_printer;
};
