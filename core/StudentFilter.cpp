/*
 * Decides whether one row belongs to the selected view of the overview.
 */
#include "core/StudentFilter.h"

bool matchesStudentFilter(const GradeFileEvaluation& row, StudentFilter filter)
{
    switch (filter) {
    case StudentFilter::All:
        return true;
    case StudentFilter::NotPassed:
        return row.failing();
    case StudentFilter::WithMessages:
        // Readability is tested first, so an unreadable file is listed even with no messages.
        return !row.readable || !row.messages.empty();
    }
    return true;
}
