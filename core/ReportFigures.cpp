/*
 * Collects the exam, LK and GK figures of a sheet, adds the three blocks to the total and derives
 * the grade from that total, so the two always agree.
 */
#include "core/ReportFigures.h"

ReportFigures reportFigures(const CNotenblatt& sheet)
{
    ReportFigures figures;
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        figures.weightedExam.at(static_cast<std::size_t>(i - 1)) = weightedExamPoints(sheet, i);
    figures.examBlock = examBlockSum(sheet);
    figures.lk = lkBlockSums(sheet);
    figures.gkSum = gkBlockSum(sheet);
    figures.total = figures.lk[kLkBlockTotal] + figures.gkSum + figures.examBlock;
    figures.grade = averageGrade(figures.total);
    return figures;
}
