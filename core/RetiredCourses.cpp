#include "file/RetiredCourses.h"

#include "core/KurswahlFromSheet.h"
#include "core/SubjectCodes.h"

namespace
{

std::string notice(const char* formerCourse)
{
    return std::string("Der Kurs wurde von ") + formerCourse +
           " auf DEUTSCHZUSATZ gesetz, da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
}

const char* formerCourseName(const std::string& code)
{
    if (code == code::kSchZ)
        return "SCHUELERZEITUNG";
    if (code == code::kSzeIn)
        return "SZENISCHES_INTERPRTIEREN";
    return "BEWERBUNGSTRAINING";
}

} // namespace

std::vector<std::string> replaceRetiredCourses(CNotenblatt& sheet)
{
    std::vector<std::string> notices;
    for (CFach& row : sheet.rows) {
        const std::string former = row.code();
        if (migrateRetiredCourse(row))
            notices.push_back(notice(formerCourseName(former)));
    }
    return notices;
}
