/*
 * Gives the control numbers of the grade form, computed for what repeats by row, semester or exam
 * and named for single controls. The functions are plain arithmetic without range checks, so a
 * wrong index yields the number of another control or of none. Callers have to keep rows,
 * semesters and exam numbers in range.
 */
#pragma once

#include "core/GridControlStates.h"
#include "core/ResultColours.h"

#include <array>

// The numbers of the grade form's controls (template 101).
namespace form
{

// Four numbers a row: row 3, semester 2 gives 5000 + 12 + 2 = 5014. q runs from 0 to 3; a 4 would
// name the first semester of the next row.
constexpr int pointsListId(int row, int q)
{
    return 5000 + 4 * row + q;
}
// Laid out like the points lists, 100 higher; the two ranges stay apart as long as there are at
// most 25 rows.
constexpr int countedBoxId(int row, int q)
{
    return 5100 + 4 * row + q;
}
// Rows 0 to 13 have the consecutive numbers 1023 to 1036; the row after them has its label outside
// that run.
constexpr int subjectLabelId(int row)
{
    return row < 14 ? 1023 + row : 1162;
}
// Exam subject i from 1 to 5.
constexpr int examSubjectLabelId(int i)
{
    return 1040 + i - 1;
}
// Also counted from 1: i = 5 gives 1006, the last number before kExamBlockField.
constexpr int weightedExamFieldId(int i)
{
    return 1002 + i - 1;
}

// Listed rather than computed because the numbers interleave: 1225, between two written lists, is
// an oral one.
inline constexpr std::array<int, 3> kWrittenExamLists{1224, 1226, 1227};
inline constexpr std::array<int, 5> kOralExamLists{1225, 1228, 1229, 1230, 1231};

inline constexpr int kStudentName = 1000;
inline constexpr int kClassName = 1001;
inline constexpr int kExamBlockField = 1007;
inline constexpr int kFirstLkBlockField = 1008; // the seven LK values in 1008 to 1014
inline constexpr int kLkBlockTotalField = 1014;
inline constexpr int kGkSumField = 1015;
inline constexpr int kGkCountField = 1016;
inline constexpr int kTotalField = 1017;
inline constexpr int kGradeField = 1018;
// The result fields form an unbroken run with both ends included, 1002 to 1018; kResultText lies
// outside it.
inline constexpr int kFirstResultField = 1002;
inline constexpr int kLastResultField = 1018;
inline constexpr int kResultText = 1068;
inline constexpr int kAdmissionText = 1085;
inline constexpr int kMessageList = 1093;
inline constexpr int kFifthExamLabel = 1099;
inline constexpr int kRemarks = 1102;

inline constexpr int kCourseSelectionButton = 1045;
inline constexpr int kResetButton = 1038;
inline constexpr int kUnlockButton = 1039;
inline constexpr int kAdmissionButton = 1155;
inline constexpr int kExamTargetsButton = 1170;
inline constexpr int kLogoButton = 2079;
inline constexpr int kBestChoiceButton = 1163;
inline constexpr int kBetterChoiceHint = 1164;
inline constexpr int kCourseHint = 1180;
inline constexpr int kOpenCellsLine = 1181;

// The field that shows a result.
constexpr int resultFieldId(ResultField field)
{
    // Having no default lets the compiler warn when a new ResultField is not handled; Verdict
    // leaves the switch and gets the text label.
    switch (field) {
    case ResultField::ExamBlock:
        return kExamBlockField;
    case ResultField::LkBlockTotal:
        return kLkBlockTotalField;
    case ResultField::GkBlockSum:
        return kGkSumField;
    case ResultField::GkCount:
        return kGkCountField;
    case ResultField::Total:
        return kTotalField;
    case ResultField::Grade:
        return kGradeField;
    case ResultField::Verdict:
        break;
    }
    return kResultText;
}

} // namespace form
