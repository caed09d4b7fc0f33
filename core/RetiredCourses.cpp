/*
 * Rewrites retired course rows to "D.Lit" in place and collects the notice for each. Both
 * functions look the code up in one table, so a retired course is defined by its entry there. Once
 * a sheet has been migrated, a second run finds nothing and returns no notices.
 */
#include "core/RetiredCourses.h"

#include "core/SubjectCodes.h"

#include <array>
#include <string_view>

namespace
{

struct RetiredCourse {
    std::string_view code;
    const char* loadNotice;
    const char* courseSelectionNotice;
};

constexpr std::array<RetiredCourse, 3> kRetiredCourses{{
    {code::kSchZ, kSchZMigratedText, kSchZMigratedText},
    {code::kSzeIn, kSzeInLoadedText, kSzeInMigratedText},
    {code::kBewT, kBewTMigratedText, kBewTMigratedText},
}};

const RetiredCourse* retiredCourse(std::string_view code)
{
    for (const RetiredCourse& course : kRetiredCourses) {
        if (course.code == code)
            return &course;
    }
    return nullptr;
}

} // namespace

bool migrateRetiredCourse(CFach& row)
{
    if (retiredCourse(row.code()) == nullptr)
        return false;

    // The copy keeps the old code and the old semesters. Without it, writing Q3 would overwrite
    // the points that Q4 has yet to receive.
    const CFach before = row;
    row.setCode(code::kDLit);
    if (before.code() == code::kSzeIn) {
        for (int q : {2, 3}) {
            // Q2 goes to Q3 and the old Q3 to Q4: 7 and 9 points in Q2 and Q3 end up in Q3 and Q4.
            row.cell(q).writePoints(before.cell(q - 1).readPoints());
            row.cell(q).setCounted(before.cell(q - 1).counted());
        }
    }
    // Q1 and Q2 of "D.Lit" are not offered: a tick left there would count hidden points.
    row.cell(0).setCounted(0);
    row.cell(1).setCounted(0);
    return true;
}

std::vector<std::string> replaceRetiredCourses(CNotenblatt& sheet, MigrationStep step)
{
    std::vector<std::string> notices;
    for (CFach& row : sheet.rows) {
        // Looked up before the migration, because afterwards the row's code no longer leads to its
        // notice.
        const RetiredCourse* course = retiredCourse(row.code());
        if (course == nullptr)
            continue;
        migrateRetiredCourse(row);
        notices.emplace_back(step == MigrationStep::Load ? course->loadNotice : course->courseSelectionNotice);
    }
    return notices;
}
