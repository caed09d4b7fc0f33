/*
 * Replaces three retired course codes in a sheet by code::kDLit and returns one notice per
 * replaced row, in row order. Rows with other codes are left alone.
 */
#include "RetiredCourses.h"

#include "SubjectCodes.h"

namespace
{

constexpr int kQ1 = 0, kQ2 = 1, kQ3 = 2, kQ4 = 3;

std::string notice(const char* formerCourse)
{
    return std::string("Der Kurs wurde von ") + formerCourse +
           " auf DEUTSCHZUSATZ gesetz, da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
}

void replaceSzeIn(CFach& row)
{
    // Copies, since Q3 is overwritten before Q4 takes its old value: points 11 in Q2 and 9 in Q3
    // become 11 in Q3 and 9 in Q4.
    const CHalbjahr formerQ2 = row.cell(kQ2);
    const CHalbjahr formerQ3 = row.cell(kQ3);
    row.setCode(code::kDLit);
    row.cell(kQ3).writePoints(formerQ2.readPoints());
    row.cell(kQ4).writePoints(formerQ3.readPoints());
    row.cell(kQ3).setCounted(formerQ2.counted());
    row.cell(kQ4).setCounted(formerQ3.counted());
}

} // namespace

std::vector<std::string> replaceRetiredCourses(CNotenblatt& sheet)
{
    std::vector<std::string> notices;
    for (CFach& row : sheet.rows) {
        if (row.code() == code::kSchZ) {
            row.setCode(code::kDLit);
            notices.push_back(notice("SCHUELERZEITUNG"));
        } else if (row.code() == code::kSzeIn) {
            replaceSzeIn(row);
            notices.push_back(notice("SZENISCHES_INTERPRTIEREN"));
        } else if (row.code() == code::kBewT) {
            row.setCode(code::kDLit);
            notices.push_back(notice("BEWERBUNGSTRAINING"));
        } else {
            continue;
        }
        // Reached only by replaced rows; for the shifted course this comes after its Q2 flag was
        // copied to Q3.
        row.cell(kQ1).setCounted(0);
        row.cell(kQ2).setCounted(0);
    }
    return notices;
}
