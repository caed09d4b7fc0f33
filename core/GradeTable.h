#pragma once

#include "core/Notenblatt.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grade table ("Notentabelle"): one line per student and subject row that has a subject,
// with the four semesters as points texts, for teachers to fill in with a spreadsheet program
// and to hand back.

// The titles in the order of the columns. "Stand" holds a fingerprint of the file at the export,
// so that the import notices a file changed since then; a table without it is still read.
inline constexpr std::array<const char*, 10> kGradeTableTitles{"Datei", "Name", "Klasse", "Zeile", "Fach",
                                                               "Q1",    "Q2",   "Q3",     "Q4",    "Stand"};
// The columns an imported table must have.
inline constexpr std::size_t kRequiredGradeTableColumns = 9;

// Marks a semester that the subject does not offer.
inline constexpr const char* kNotOfferedMark = "-";

struct GradeTableLine {
    std::string fileName;
    std::string studentName;
    std::string className;
    // 0 to 19; the table counts from 1.
    int row = 0;
    std::string code;
    // "0" to "15", "Attest", "" for no grade, kNotOfferedMark for a semester not offered.
    std::array<std::string, CFach::kSemesters> cells;
    // The row's cells accept "Attest": it is the sheet's first Sport row.
    bool attestAllowed = false;
    std::string stamp;
};

// The lines of one student's sheet, in row order.
std::vector<GradeTableLine> gradeTableLines(const std::string& fileName, const CNotenblatt& sheet,
                                            const std::string& stamp);

// The points texts a cell accepts, as a choice list offers them.
std::vector<std::string> allowedPointsTexts(bool attestAllowed);

// A cell's entry as the sheet holds it: "0" to "15" (leading zeros dropped) or "Attest" in any
// case; nothing when the text is neither.
std::optional<std::string> pointsTextOf(std::string_view text);
