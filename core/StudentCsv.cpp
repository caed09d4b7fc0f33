/*
 * Turns one evaluated grade file into a CSV line and supplies the matching header. Text passes
 * through up to three steps in a fixed order: unprintable characters are replaced, a formula start
 * is defused, and csvField quotes the result last, so that the quotes also enclose an added
 * apostrophe.
 */
#include "core/StudentCsv.h"

#include "core/TextEncoding.h"

#include <array>

namespace
{

constexpr char kSeparator = ';';

} // namespace

std::string csvField(std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled: a;"b becomes "a;""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

bool startsLikeFormula(std::string_view text)
{
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    // The empty check comes first because front() on an empty view is undefined.
    return !text.empty() && formulaStarts.find(text.front()) != std::string_view::npos;
}

std::string withoutFormula(std::string_view text)
{
    if (startsLikeFormula(text))
        return "'" + std::string(text);
    return std::string(text);
}

std::string studentCsvHeader()
{
    std::string header = kFileColumnTitle;
    for (const char* title : kStudentColumnTitles) {
        header += kSeparator;
        header += title;
    }
    return header + kCsvLineEnd;
}

std::string studentCsvLine(const GradeFileEvaluation& row, FailedGrade failedGrade)
{
    // Names come from file names and files: shown, never acted on by a terminal or a spreadsheet.
    const auto name = [](std::string_view text) { return withoutFormula(printableText(text)); };
    // Eleven fields match the file title plus the ten student titles. Fields left unset stay empty
    // but still get their separator, so every line has the same columns.
    std::array<std::string, 11> fields;
    fields[0] = name(row.fileName);
    if (row.readable) {
        fields[1] = name(row.studentName);
        fields[2] = name(row.className);
        fields[3] = std::to_string(row.lkBlock());
        fields[4] = std::to_string(row.gkCount);
        fields[5] = std::to_string(row.gkSum);
        fields[6] = std::to_string(row.examBlock);
        fields[7] = std::to_string(row.total);
        // With FailedGrade::Left the grade's field stays empty unless the row itself says that it
        // shows one.
        if (row.showsGrade() || failedGrade == FailedGrade::Written)
            fields[8] = withDecimalComma(row.grade);
        fields[9] = withoutFormula(row.resultText);
        fields[10] = withoutFormula(messagesLine(row));
    } else {
        fields[9] = withoutFormula(row.error);
    }
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += kSeparator;
        line += csvField(fields[i]);
    }
    return line + kCsvLineEnd;
}
