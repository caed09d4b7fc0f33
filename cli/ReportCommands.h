#pragma once

#include <ostream>
#include <string>

// zensio --pdf and zensio --print: the report of one grade file without a window. The file is
// loaded as --evaluate loads it, evaluated as one tick of the form would, and drawn under its
// file name with today's date by the same code as the window's print commands. A
// HeadlessGuiApplication must exist. Messages go to err in German; each returns the exit status.

// Writes the one-page PDF. 1 when the grade file cannot be read or the PDF cannot be written,
// 2 when the PDF would replace the grade file itself.
int runPdfCommand(const std::string& pdfPath, const std::string& gradeFile, std::ostream& err);

// Prints one page on the default printer. 1 when the grade file cannot be read, no printer is
// set up or the job cannot be started.
int runPrintCommand(const std::string& gradeFile, std::ostream& err);
