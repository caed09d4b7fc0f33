/*
 * Turns a sheet into the lines of the grade table and checks points texts that come back. The
 * export goes from gradeTableLines through cellText for each semester, and pointsTextOf brings an
 * entry to the same spelling again. Nothing here keeps state.
 */
#include "core/GradeTable.h"

#include "core/Points.h"
#include "core/SubjectCodes.h"

namespace
{

constexpr const char* kAttestText = "Attest";

std::string cellText(const CHalbjahr& cell)
{
    // This test comes first so that a semester not offered shows the mark and not the empty text
    // of a missing grade.
    if (!cell.offered())
        return kNotOfferedMark;
    if (cell.readPoints() == CHalbjahr::kNoGrade)
        return {};
    return cell.pointsText();
}

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(word[i]))
            return false;
    }
    return true;
}

} // namespace

std::vector<GradeTableLine> gradeTableLines(const std::string& fileName, const CNotenblatt& sheet,
                                            const std::string& stamp)
{
    std::vector<GradeTableLine> lines;
    const int sportRow = sheet.rowOf(code::kSport);
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const CFach& row = sheet.row(r);
        // Skipped rows leave gaps: r stays the row's index in the sheet, so the import can find
        // the row again by its number.
        if (row.code() == code::kNB)
            continue;
        GradeTableLine line{fileName, sheet.studentName, sheet.className, r, row.code(), {}, r == sportRow, stamp};
        for (int q = 0; q < CFach::kSemesters; ++q)
            line.cells[static_cast<std::size_t>(q)] = cellText(row.cell(q));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> allowedPointsTexts(bool attestAllowed)
{
    std::vector<std::string> texts;
    for (int points = 0; points <= kMostPoints; ++points)
        texts.push_back(std::to_string(points));
    if (attestAllowed)
        texts.emplace_back(kAttestText);
    return texts;
}

std::optional<std::string> pointsTextOf(std::string_view text)
{
    if (equalsIgnoringAsciiCase(text, kAttestText))
        return kAttestText;
    // Three characters let "015" pass as "15", and keep the sum at 999 or less, so it cannot
    // overflow.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int points = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        points = points * 10 + (c - '0');
    }
    if (points > kMostPoints)
        return std::nullopt;
    return std::to_string(points);
}
