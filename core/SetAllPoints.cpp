/*
 * Overwrites the exam texts and every row's points with one number, once a guard has let the sheet
 * and the number through.
 */
#include "core/SetAllPoints.h"

#include "core/SubjectCodes.h"

#include <string>

bool setAllPoints(CNotenblatt& sheet, int n)
{
    if (sheet.row(0).code() == code::kNB || n < 0 || n > 15)
        return false;
    const std::string text = std::to_string(n);
    sheet.writtenExam.fill(text);
    sheet.oralExam[3] = text;
    sheet.oralExam[4] = text;
    for (CFach& row : sheet.rows)
        row.writeAllPoints(n);
    return true;
}
