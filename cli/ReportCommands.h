#pragma once

#include <ostream>
#include <string>
#include <vector>

// zensio --pdf and zensio --print: reports of grade files without a window. Each file is
// loaded as --evaluate loads it, evaluated as one tick of the form would, and drawn under its
// file name with today's date by the same code as the window's print commands. A
// HeadlessGuiApplication must exist. Messages go to err in German; each returns the exit status.

// Writes one page per readable grade file into one PDF; a folder stands for its grade files in
// name order. An unreadable file is left out after its message. 1 when any grade file cannot be
// read or the PDF cannot be written; 2, before anything is read or written, when the PDF's name
// ends in ".zsn" (in any case), names one of the grade files, or names a file that holds
// something other than a PDF.
int runPdfCommand(const std::string& pdfPath, const std::vector<std::string>& arguments, std::ostream& err);

// Prints one page on the default printer. 1 when the grade file cannot be read, no printer is
// set up or the job cannot be started.
int runPrintCommand(const std::string& gradeFile, std::ostream& err);
