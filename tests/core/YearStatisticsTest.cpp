/*
 * Checks how evaluated grade files add up to the statistics of a year and which of them each
 * filter of the overview lets through. Two helpers build the evaluation records by hand, so no
 * grade file is read. YearStatistics takes one record at a time through add and keeps counts,
 * bands and the data for the mean.
 */
#include "core/YearStatistics.h"

#include "core/StudentFilter.h"

#include <gtest/gtest.h>

namespace
{

GradeFileEvaluation student(const char* grade, bool passed, std::vector<std::string> messages = {})
{
    GradeFileEvaluation row;
    row.fileName = "x.zsn";
    row.readable = true;
    row.grade = grade;
    row.passed = passed;
    row.messages = std::move(messages);
    return row;
}

// Leaves readable at its default and has no messages, only an error text.
GradeFileEvaluation unreadableFile(const char* error)
{
    GradeFileEvaluation row;
    row.fileName = "kaputt.zsn";
    row.error = error;
    return row;
}

TEST(YearStatisticsTest, GradesFallIntoTheirBands)
{
    // The grade is text and may have a point or a comma. A student who did not pass lands in
    // NotPassed even with 1.20.
    const struct {
        const char* grade;
        bool passed;
        YearStatistics::Band band;
    } cases[] = {
        {"1.00", true, YearStatistics::Band1},      {"1.90", true, YearStatistics::Band1},
        {"2.00", true, YearStatistics::Band2},      {"2,90", true, YearStatistics::Band2},
        {"3.00", true, YearStatistics::Band3},      {"4.00", true, YearStatistics::Band3},
        {"1.20", false, YearStatistics::NotPassed}, {"0.00", false, YearStatistics::NotPassed},
    };
    for (const auto& c : cases) {
        YearStatistics statistics;
        statistics.add(student(c.grade, c.passed));
        // Starts at zero throughout, so comparing the whole array also catches a student counted
        // in a second band.
        std::array<int, YearStatistics::BandCount> expected{};
        expected[c.band] = 1;
        EXPECT_EQ(statistics.bands, expected) << c.grade;
    }
}

TEST(YearStatisticsTest, CountsAndMeanOfTheStudentsWhoPassed)
{
    YearStatistics statistics;
    EXPECT_FALSE(statistics.meanGrade());
    statistics.add(student("1.50", true));
    statistics.add(student("2.50", true));
    // The mean leaves this grade out: (1.50 + 2.50) / 2 = 2.0, where all three would give about
    // 2.53. The unreadable file counts among the four files but falls into no band.
    statistics.add(student("3.60", false));
    statistics.add(unreadableFile("Unerwartetes Dateiformat."));

    EXPECT_EQ(statistics.files, 4);
    EXPECT_EQ(statistics.passed, 2);
    EXPECT_EQ(statistics.failed, 1);
    EXPECT_EQ(statistics.unreadable, 1);
    ASSERT_TRUE(statistics.meanGrade());
    EXPECT_DOUBLE_EQ(*statistics.meanGrade(), 2.0);
    // The extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_EQ((std::array<int, YearStatistics::BandCount>{1, 1, 0, 1}), statistics.bands);
    EXPECT_STREQ(bandLabel(YearStatistics::Band3), "3,0–4,0");
    EXPECT_STREQ(bandLabel(YearStatistics::NotPassed), "nicht bestanden");
}

TEST(YearStatisticsTest, FiltersOfTheOverview)
{
    const GradeFileEvaluation passed = student("2.10", true);
    const GradeFileEvaluation passedWithMessage = student("2.10", true, {"Meldung"});
    const GradeFileEvaluation failed = student("3.10", false, {"Meldung"});
    const GradeFileEvaluation unreadable = unreadableFile("Fehler beim Öffnen des Dokuments.");
    // An unreadable file passes both narrower filters although its message list is empty.
    const struct {
        const GradeFileEvaluation& row;
        bool all, notPassed, withMessages;
    } cases[] = {
        {passed, true, false, false},
        {passedWithMessage, true, false, true},
        {failed, true, true, true},
        {unreadable, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesStudentFilter(c.row, StudentFilter::All), c.all);
        EXPECT_EQ(matchesStudentFilter(c.row, StudentFilter::NotPassed), c.notPassed);
        EXPECT_EQ(matchesStudentFilter(c.row, StudentFilter::WithMessages), c.withMessages);
    }
}

} // namespace
