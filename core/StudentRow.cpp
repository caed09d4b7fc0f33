/*
 * Flattens a sheet and its evaluation into one row of plain values, or makes an error row for a
 * file that could not be read. Two helpers format a row's texts for output.
 */
#include "core/StudentRow.h"

#include <algorithm>
#include <utility>

StudentRow studentRow(std::string file, const CNotenblatt& sheet, const SheetEvaluation& evaluation)
{
    StudentRow row;
    row.file = std::move(file);
    row.readable = true;
    row.studentName = sheet.studentName;
    row.className = sheet.className;
    row.lkBlock = evaluation.figures.lk[kLkBlockTotal];
    row.gkCount = evaluation.countedGk;
    row.gkBlock = evaluation.figures.gkSum;
    row.examBlock = evaluation.figures.examBlock;
    row.total = evaluation.figures.total;
    // Filled whatever the verdict; a reader has to look at passed before treating it as a final
    // grade.
    row.grade = gradeText(evaluation.figures.grade);
    row.passed = evaluation.passed;
    row.resultText = evaluation.resultText();
    row.messages = evaluation.messages;
    return row;
}

StudentRow unreadableStudentRow(std::string file, std::string error)
{
    // Everything but the file and the error keeps its default; readable stays false, which makes
    // failing() true.
    StudentRow row;
    row.file = std::move(file);
    row.error = std::move(error);
    return row;
}

std::string messagesLine(const StudentRow& row)
{
    std::string line;
    for (const std::string& message : row.messages) {
        if (!line.empty())
            line += " | ";
        line += message;
    }
    return line;
}

std::string withDecimalComma(std::string number)
{
    // Replaces every dot, so the text must be a plain number without grouping dots.
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}
