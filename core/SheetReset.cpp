/*
 * Empties the personal texts and swaps each row for a default-constructed one, whose old contents
 * die with the temporary.
 */
#include "core/SheetReset.h"

void resetSheet(CNotenblatt& sheet)
{
    sheet.className.clear();
    sheet.studentName.clear();
    sheet.admissionText.clear();
    sheet.fifthExamLabel.clear();
    sheet.remarks.clear();
    for (CFach& row : sheet.rows) {
        CFach fresh;
        CFach::swap(row, fresh);
    }
    // A blank exam is a single space here, not an empty string.
    sheet.writtenExam.fill(" ");
    sheet.oralExam.fill(" ");
}
