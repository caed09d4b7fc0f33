/*
 * Writes the grade table as one CSV text and takes the mark for formula-like texts off again. A
 * text that withoutFormula marked on the way out comes back unmarked through withoutFormulaMark.
 */
#include "core/GradeTableCsv.h"

#include "core/StudentCsv.h"

namespace
{

constexpr char kSeparator = ';';
constexpr char kFormulaMark = '\'';

void appendLine(std::string& csv, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += kSeparator;
        csv += csvField(fields[i]);
    }
    csv += kCsvLineEnd;
}

} // namespace

std::string_view withoutFormulaMark(std::string_view text)
{
    // The mark goes only when the rest looks like a formula: "'=A1" becomes "=A1", but a name such
    // as "'t Hooft" keeps its apostrophe.
    if (text.size() > 1 && text[0] == kFormulaMark && startsLikeFormula(text.substr(1)))
        text.remove_prefix(1);
    return text;
}

std::string gradeTableCsv(const std::vector<GradeTableLine>& lines)
{
    std::string csv = kUtf8ByteOrderMark;
    appendLine(csv, std::vector<std::string>(kGradeTableTitles.begin(), kGradeTableTitles.end()));
    for (const GradeTableLine& line : lines) {
        // The points cells hold only texts of our own ("-" included), which stay as they are.
        std::vector<std::string> fields{withoutFormula(line.fileName), withoutFormula(line.studentName),
                                        withoutFormula(line.className), std::to_string(line.row + 1),
                                        withoutFormula(line.code)};
        // The order of the fields must stay that of kGradeTableTitles.
        fields.insert(fields.end(), line.cells.begin(), line.cells.end());
        fields.push_back(line.stamp);
        appendLine(csv, fields);
    }
    return csv;
}
