#pragma once

#include "core/GradeFileEvaluation.h"

#include <QFutureWatcher>
#include <QList>
#include <QString>

#include <string>
#include <vector>

class ClassList;
class QPrinter;
class QWidget;
class YearOverviewFilter;
class YearOverviewModel;

// The year overview's exports "Als Tabelle speichern...", "Alle Berichte als PDF...", "Alle
// drucken...", "Klassenliste drucken...", "Klassenliste als PDF..." and "Notentabelle
// exportieren...", one run function each, each asking for its file or printer first. They take the students as the
// table shows them: filtered and in its order.
class YearExportCommands
{
public:
    // The title names the PDF, the print job and the progress windows.
    YearExportCommands(QWidget& owner, QPrinter& printer, const YearOverviewModel& model,
                       const YearOverviewFilter& filter, const QString& title);
    // Cancels a PDF still being written and waits for its thread.
    ~YearExportCommands();

    YearExportCommands(const YearExportCommands&) = delete;
    YearExportCommands& operator=(const YearExportCommands&) = delete;

    // The table as an Excel workbook, or as CSV where the chosen name ends so.
    void saveTable();
    // The reports of the files read again as they are now, one page each, into one PDF, written
    // off the GUI thread; while one is written, another is not begun.
    void savePdf();
    // The same reports as one print job.
    void printAll();
    // The table's columns (model columns in the order shown) as a class list on A4 landscape,
    // printed or written as a PDF.
    void printClassList(const QList<int>& columns);
    void saveClassListPdf(const QList<int>& columns);
    // The grade table of the shown students' files for teachers to fill in, as an Excel workbook
    // or as CSV where the chosen name ends so.
    void saveGradeTable();

private:
    std::vector<GradeFileEvaluation> shownRows() const;
    // The files of the shown students that could be read, in the file system's bytes.
    std::vector<std::string> shownPaths() const;
    void pdfFinished();
    ClassList classList(const QList<int>& columns) const;

    QWidget& m_owner;
    QPrinter& m_printer;
    const YearOverviewModel& m_model;
    const YearOverviewFilter& m_filter;
    QString m_title;
    QFutureWatcher<QString> m_pdf;
};
