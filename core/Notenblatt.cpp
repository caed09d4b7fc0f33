/*
 * Subject rows are found by a linear search from row 0, so a code entered twice resolves to its
 * upper row.
 */
#include "core/Notenblatt.h"

#include "core/SubjectCodes.h"

int CNotenblatt::rowOf(const std::string& code) const
{
    for (int r = 0; r < kRows; ++r) {
        if (row(r).code() == code)
            return r;
    }
    return -1;
}

int CNotenblatt::additionalCourseRow() const
{
    for (int r = 0; r < kRows; ++r) {
        if (isOneOf(row(r).code(), kAdditionalCourseCodes))
            return r;
    }
    return -1;
}
