/*
 * Carries grades between the sheet and a simplified form of fourteen subject columns, in both
 * directions. prepareVereinfNoteneingabe first settles which subject each variable column stands
 * for, then copies the sheet's texts into the columns. transferVereinfNoteneingabe takes the
 * edited form and writes the ticked semesters back. Columns and rows meet by subject code, not by
 * position, so a column's code decides which row its entries reach.
 */
#include "core/VereinfNoteneingabe.h"

#include "core/Points.h"
#include "core/SubjectCodes.h"

#include <cctype>
#include <string_view>

namespace
{

// These positions index the code list in the constructor below, where they hold "D.Lit", "Reli"
// and "TW" by default; reordering that list means changing them too.
constexpr int kAdditionalColumn = 1;
constexpr int kDenominationColumn = 6;
constexpr int kTechnicalColumn = 9;

// The rows that carry subjects: from row 0 up to the first empty row.
int occupiedRows(const CNotenblatt& sheet)
{
    int r = 0;
    // The bound is tested before the row is read, so a full sheet ends at kRows without reading
    // past it.
    while (r < CNotenblatt::kRows && sheet.row(r).code() != code::kNB)
        ++r;
    return r;
}

// An untouched field holds the sheet's " ", an emptied one nothing: neither is transferred.
bool isBlank(std::string_view text)
{
    for (const char c : text) {
        // The cast matters: isspace is undefined for negative values, which the bytes of umlauts
        // can be where char is signed.
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string upperCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

VereinfNoteneingabe::VereinfNoteneingabe()
{
    // The list needs one code for each of the kColumns places; a missing one would be a null
    // pointer assigned to a string.
    const char* codes[kColumns] = {"Deu", "D.Lit", "Eng", "Franz", "PoWi", "Ge",    "Reli",
                                   "Mat", "Phy",   "TW",  "TW-Er", "TL",   "Sport", "Bio"};
    for (int i = 0; i < kColumns; ++i)
        columns[static_cast<std::size_t>(i)].code = codes[i];
}

AdditionalColumnFields additionalColumnFields(const std::string& code)
{
    // Starts from Q3 and Q4 shown and Q2 hidden, which holds for other codes. kSzeIn ends with Q2
    // and Q3, kTWPr with Q2 alone.
    AdditionalColumnFields fields;
    if (code == code::kSzeIn) {
        fields.q2 = true;
        fields.q4 = false;
    }
    if (code == code::kTWPr) {
        fields.q2 = true;
        fields.q3 = false;
        fields.q4 = false;
    }
    return fields;
}

VereinfNoteneingabe prepareVereinfNoteneingabe(const CNotenblatt& sheet)
{
    VereinfNoteneingabe entry;
    // The last "Phy" or "Bio" row decides; with neither, physics stays shown.
    for (const CFach& row : sheet.rows) {
        if (row.code() == "Phy")
            entry.showPhysics = true;
        else if (row.code() == "Bio")
            entry.showPhysics = false;
    }

    const int rows = occupiedRows(sheet);
    // This pass must come before the copying, which finds its column by code. A column whose
    // subject group has no row keeps its default code.
    for (int r = 0; r < rows; ++r) {
        const std::string& code = sheet.row(r).code();
        if (isOneOf(code, {"Reli", "Ethik"}))
            entry.columns[kDenominationColumn].code = code;
        else if (isOneOf(code, kTechnicalLkCodes))
            entry.columns[kTechnicalColumn].code = code;
        else if (isOneOf(code, {code::kDLit, code::kSchZ, code::kSzeIn, code::kBewT, code::kTWPr}))
            entry.columns[kAdditionalColumn].code = code;
    }

    for (int r = 0; r < rows; ++r) {
        const CFach& row = sheet.row(r);
        for (CNotenSpalte& column : entry.columns) {
            if (column.code != row.code())
                continue;
            for (int q = 0; q < CFach::kSemesters; ++q) {
                const std::string& text = row.cell(q).pointsText();
                column.entries[static_cast<std::size_t>(q)] = text == "Attest" ? "A" : text;
            }
        }
    }
    return entry;
}

void transferVereinfNoteneingabe(const VereinfNoteneingabe& entry, const std::array<int, 4>& semesterChosen,
                                 CNotenblatt& sheet)
{
    const int rows = occupiedRows(sheet);
    for (int q = 0; q < CFach::kSemesters; ++q) {
        // Only the value 1 counts as ticked.
        if (semesterChosen[static_cast<std::size_t>(q)] != 1)
            continue;
        for (const CNotenSpalte& column : entry.columns) {
            const std::string& text = column.entries[static_cast<std::size_t>(q)];
            if (isBlank(text))
                continue;
            int r = 0;
            while (r < rows && sheet.row(r).code() != column.code)
                ++r;
            // The student does not take this subject, so the entry is dropped without a message.
            if (r == rows)
                continue;
            CHalbjahr& cell = sheet.row(r).cell(q);
            if (column.code == code::kSport) {
                const std::string upper = upperCase(text);
                // Tested before the number range, which would reject 16. Through upperCase a typed
                // "a" counts too, and "A" is also how prepareVereinfNoteneingabe shows an
                // "Attest".
                if (upper == "A" || upper == "16") {
                    // A certificate stands for the semester whether or not it is offered.
                    cell.setPointsText("Attest");
                    continue;
                }
            }
            const int points = leadingDecimal(text);
            // Anything outside 0 to 15 leaves the cell as it was.
            if (points >= 0 && points <= 15)
                cell.writePoints(points);
        }
    }
}
