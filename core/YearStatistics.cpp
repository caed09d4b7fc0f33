#include "core/YearStatistics.h"

#include "core/LocaleFreeNumbers.h"

#include <algorithm>

void YearStatistics::add(const GradeFileEvaluation& row)
{
    ++files;
    if (!row.readable) {
        ++unreadable;
        return;
    }
    if (!row.passed) {
        ++failed;
        ++bands[NotPassed];
        return;
    }
    ++passed;
    const double grade = gradeNumber(row);
    gradeSum += grade;
    // Grades have two decimals at most, so "below 2" means up to 1,99.
    if (grade < 2.0)
        ++bands[Band1];
    else if (grade < 3.0)
        ++bands[Band2];
    else
        ++bands[Band3];
}

std::optional<double> YearStatistics::meanGrade() const
{
    if (passed == 0)
        return std::nullopt;
    return gradeSum / passed;
}

const char* bandLabel(YearStatistics::Band band)
{
    switch (band) {
    case YearStatistics::Band1:
        return "1,0–1,9";
    case YearStatistics::Band2:
        return "2,0–2,9";
    case YearStatistics::Band3:
        return "3,0–4,0";
    case YearStatistics::NotPassed:
    case YearStatistics::BandCount:
        break;
    }
    return "nicht bestanden";
}

double gradeNumber(const GradeFileEvaluation& row)
{
    if (!row.readable)
        return 0.0;
    // The text is "%.2f", which a German C locale writes with a comma; the number wants a point.
    std::string text = row.grade;
    std::replace(text.begin(), text.end(), ',', '.');
    return leadingFloatingPoint(text).value_or(0.0);
}
