#pragma once

#include "core/GradeFileEvaluation.h"

#include <string>
#include <string_view>

// The year overview as CSV in the way German spreadsheet programs read it: ";" between the
// fields, the grade with a decimal comma, every line ended by CR LF, a field quoted only when it
// holds ";", '"', CR or LF.

inline constexpr const char* kCsvLineEnd = "\r\n";
// Written before the header into files, so that spreadsheet programs read the umlauts as UTF-8;
// never on standard output, where it would end up inside the first field.
inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string csvField(std::string_view text);
// A text cell that a spreadsheet would take as a formula (it begins with "=", "+", "-", "@", a tab
// or a CR) behind a leading "'", as OWASP advises against CSV injection: the cell stays text and
// no formula of a crafted name runs. The figures are written as they are.
std::string withoutFormula(std::string_view text);
// Whether a spreadsheet would take the text as a formula, as withoutFormula judges it.
bool startsLikeFormula(std::string_view text);
// The header line, CR LF included.
std::string studentCsvHeader();
// Whether a line carries the grade of a sheet that has not passed: the command line's output
// does, as it always has; the year overview's export shows none, as the window does.
enum class FailedGrade { Written, Left };

// One line, CR LF included. An unreadable file has its error under "Ergebnis" and the figures
// empty. Control characters and undecodable bytes of the file name, the name and the class show
// as U+FFFD; every text cell goes through withoutFormula.
std::string studentCsvLine(const GradeFileEvaluation& row, FailedGrade failedGrade = FailedGrade::Written);
