#pragma once

#include "print/ReportJob.h"

#include <QString>

#include <functional>
#include <vector>

class QPrinter;

// Several reports, one page each, as one PDF or one print job: the reports of a whole year.
class ReportBook
{
public:
    enum class Outcome { Done, NothingToDo, Cancelled, Failed };
    // Told the number of pages done after each page; false stops the job.
    using Progress = std::function<bool(int pagesDone)>;

    explicit ReportBook(std::vector<ReportJob> reports);

    int pageCount() const { return static_cast<int>(m_reports.size()); }

    // An A4 PDF at 600 dpi with one page per report. The file is replaced only when it was
    // written whole; when it fails or is cancelled the old file stays as it was. On failure
    // errorMessage holds a German message.
    Outcome writePdf(const QString& path, const QString& title, QString& errorMessage,
                     const Progress& progress = {}) const;
    // One job on a printer set up by the print dialog, with the pages of its page range, on the
    // report's own page (ReportPageSetup), as the PDF.
    Outcome print(QPrinter& printer, const Progress& progress = {}) const;

private:
    std::vector<ReportJob> m_reports;
};
