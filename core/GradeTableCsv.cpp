#include "core/GradeTableCsv.h"

#include "core/StudentCsv.h"

namespace
{

constexpr char kSeparator = ';';
constexpr char kNeutralisingMark = '\'';

bool startsLikeFormula(std::string_view text)
{
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
}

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

std::string neutralisedCell(std::string_view text)
{
    if (startsLikeFormula(text))
        return kNeutralisingMark + std::string(text);
    return std::string(text);
}

std::string_view withoutNeutralisingMark(std::string_view text)
{
    if (text.size() > 1 && text[0] == kNeutralisingMark && startsLikeFormula(text.substr(1)))
        text.remove_prefix(1);
    return text;
}

std::string gradeTableCsv(const std::vector<GradeTableLine>& lines)
{
    std::string csv = kUtf8ByteOrderMark;
    appendLine(csv, std::vector<std::string>(kGradeTableTitles.begin(), kGradeTableTitles.end()));
    for (const GradeTableLine& line : lines) {
        // The points cells hold only texts of our own ("-" included), which stay as they are.
        std::vector<std::string> fields{neutralisedCell(line.fileName), neutralisedCell(line.studentName),
                                        neutralisedCell(line.className), std::to_string(line.row + 1),
                                        neutralisedCell(line.code)};
        fields.insert(fields.end(), line.cells.begin(), line.cells.end());
        fields.push_back(line.stamp);
        appendLine(csv, fields);
    }
    return csv;
}
