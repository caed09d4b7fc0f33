/*
 * Checks a sheet against the course and exam rules. Each function in rulecheck returns how often
 * its message is due, 0 meaning that the rule is kept, and runRuleChecks adds the messages in the
 * order of the table. The rules on additional courses and PoWi share one evaluation:
 * courseRuleFigures gathers the facts, courseRuleMessages weighs them, and the single checks each
 * pick one result. Sets of semesters are bit masks with Q1 in bit 0.
 */
#include "core/RuleChecks.h"

#include "core/Evaluation.h"
#include "core/RuleMessageTable.h"
#include "core/SubjectCodes.h"

#include <array>
#include <bit>

namespace
{

constexpr int kQ2 = 1, kQ3 = 2;

constexpr unsigned semesterBit(int q)
{
    return 1u << q;
}

// Q3 and Q4 as a mask: 4 | 8 = 12.
constexpr unsigned kLate = semesterBit(2) | semesterBit(3);

int raisedIf(bool broken)
{
    return broken ? 1 : 0;
}

// The semesters of row r that are brought in; none where there is no row (r < 0).
unsigned semestersBroughtIn(const CNotenblatt& sheet, int r)
{
    unsigned semesters = 0;
    // The test for r stands in the loop condition, so a missing row is never passed to sheet.row,
    // which would throw for -1.
    for (int q = 0; r >= 0 && q < CFach::kSemesters; ++q)
        semesters |= sheet.row(r).cell(q).counted() != 0 ? semesterBit(q) : 0;
    return semesters;
}

int countBroughtIn(const CNotenblatt& sheet, const std::string& code)
{
    // Only the first row with the code is looked at; a code not on the sheet gives 0.
    return std::popcount(semestersBroughtIn(sheet, sheet.rowOf(code)));
}

int goodLkSemesters(const CNotenblatt& sheet)
{
    int good = 0;
    for (int r = 0; r < CNotenblatt::kFirstGkRow; ++r) {
        // LK semesters are judged by their points alone, without the counted flag that GK
        // semesters need.
        for (const CHalbjahr& cell : sheet.row(r).cells())
            good += cell.readPoints() >= kLeastGoodPoints ? 1 : 0;
    }
    return good;
}

} // namespace

void runRuleChecks(const CNotenblatt& sheet, RuleMessageList& messages)
{
    messages.clearMessageAdded();
    // This count includes Sport semesters with an attest. Rows of the table that need the full
    // count are skipped for one semester too many just as for one too few.
    const bool fullCount = countCountedGk(sheet) == kRequiredGkSemesters;
    for (const RuleMessageRow& row : ruleMessageTable()) {
        if (row.needsFullCount && !fullCount)
            continue;
        // The check runs once and its result is the number of repetitions, so one rule can add its
        // message several times.
        for (int n = row.check(sheet); n > 0; --n)
            messages.addRuleMessage(row.message);
    }
}

CourseRuleFigures courseRuleFigures(const CNotenblatt& sheet)
{
    CourseRuleFigures figures;
    figures.courseRow = sheet.additionalCourseRow();
    if (figures.courseRow >= 0) {
        // The block is two neighbouring semesters: Q2 and Q3 for "Sze.In", mask 2 | 4 = 6,
        // otherwise Q3 and Q4, mask 12.
        const int first = firstBlockSemester(sheet.row(figures.courseRow).code());
        figures.courseBlock = semesterBit(first) | semesterBit(first + 1);
        figures.course = semestersBroughtIn(sheet, figures.courseRow);
    }
    figures.powiRow = sheet.rowOf(code::kPoWi);
    figures.powiQ3Offered = figures.powiRow >= 0 && sheet.row(figures.powiRow).cell(kQ3).offered() != 0;
    figures.powi = semestersBroughtIn(sheet, figures.powiRow);
    // A single semester of TW-Pr brought in is enough.
    figures.twPr = countBroughtIn(sheet, code::kTWPr) > 0;
    return figures;
}

// PoWi's late semesters can stand in for the additional courses, TW-Pr for one of them; PoWi
// must then be brought in once more besides.
CourseRuleMessages courseRuleMessages(const CourseRuleFigures& figures)
{
    CourseRuleMessages raised;
    const int powi = std::popcount(figures.powi);
    const int standInsNeeded = kAdditionalCourses - (figures.twPr ? 1 : 0);
    const bool standIn = std::popcount(figures.powi & kLate) >= standInsNeeded;
    const bool powiBesides = powi >= standInsNeeded + kLeastPoWiSemesters;
    if (figures.courseRow >= 0) {
        const unsigned brought = figures.course & figures.courseBlock;
        if (brought != figures.courseBlock) {
            // A block left out entirely is not a broken block, so this message needs at least one
            // of its semesters.
            raised.onlyAsBlock = raisedIf(brought != 0);
            // PoWi as an exam subject cannot stand in.
            raised.twoAdditionalCourses =
                raisedIf(figures.powiRow >= 0 && figures.powiRow < CNotenblatt::kExamSubjects);
            if (!figures.powiQ3Offered || !standIn)
                ++raised.twoAdditionalCourses;
            else
                raised.forPoWi = raisedIf(!powiBesides);
        }
    } else {
        // Without a course row both shortfalls lead to the same single message, and forPoWi stays
        // unraised.
        raised.twoAdditionalCourses = raisedIf(!standIn || !powiBesides);
    }
    // Independent of the branches above, so it can be raised along with their messages.
    raised.poWiMissing = raisedIf(powi < kLeastPoWiSemesters);
    return raised;
}

int firstBlockSemester(std::string_view courseCode)
{
    return courseCode == code::kSzeIn ? kQ2 : kQ3;
}

namespace rulecheck
{

int tooManyGk(const CNotenblatt& sheet)
{
    return raisedIf(countCountedGkWithoutAttest(sheet) > kRequiredGkSemesters);
}

int tooFewGk(const CNotenblatt& sheet)
{
    return raisedIf(countCountedGkWithoutAttest(sheet) < kRequiredGkSemesters);
}

int sportWithAttest(const CNotenblatt& sheet)
{
    // The two counts differ by the counted semesters that fall under an attest, and the message is
    // added once for each of them.
    return countCountedGk(sheet) - countCountedGkWithoutAttest(sheet);
}

int tooMuchSport(const CNotenblatt& sheet)
{
    return raisedIf(countBroughtIn(sheet, code::kSport) > kMostSportSemesters);
}

int zeroPoints(const CNotenblatt& sheet)
{
    for (const CFach& row : sheet.rows) {
        for (const CHalbjahr& cell : row.cells()) {
            // Looks at offered semesters in all rows, whether counted or not; the first zero
            // settles it.
            if (cell.offered() != 0 && cell.readPoints() == 0)
                return 1;
        }
    }
    return 0;
}

int additionalCourseOnlyAsBlock(const CNotenblatt& sheet)
{
    return courseRuleMessages(courseRuleFigures(sheet)).onlyAsBlock;
}

int twoAdditionalCourses(const CNotenblatt& sheet)
{
    return courseRuleMessages(courseRuleFigures(sheet)).twoAdditionalCourses;
}

int poWiMissing(const CNotenblatt& sheet)
{
    return courseRuleMessages(courseRuleFigures(sheet)).poWiMissing;
}

int twoTlMissing(const CNotenblatt& sheet)
{
    return raisedIf(countBroughtIn(sheet, code::kTL) < kLeastTlSemesters);
}

int sixLkOverFive(const CNotenblatt& sheet)
{
    return raisedIf(goodLkSemesters(sheet) < kLeastGoodLkSemesters);
}

int tooManyUnderFive(const CNotenblatt& sheet)
{
    int goodGk = 0;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        // A row without a subject must not contribute, even if its cells still hold points and a
        // tick.
        if (sheet.row(r).code() == code::kNB)
            continue;
        for (const CHalbjahr& cell : sheet.row(r).cells())
            goodGk += (cell.counted() != 0 && cell.readPoints() >= kLeastGoodPoints) ? 1 : 0;
    }
    // Semesters under five are derived as required minus good ones, not counted directly. With 24
    // GK semesters required and 20 good ones the GK part is 4, even if some of those 4 have not
    // been brought in at all.
    const int underFive = (kRequiredGkSemesters - goodGk) + (kLkSemesters - goodLkSemesters(sheet));
    return raisedIf(underFive > kMostSemestersUnderFive);
}

int threeExamsOverFive(const CNotenblatt& sheet)
{
    int good = 0;
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        good += examPoints(sheet, i) >= kLeastGoodPoints ? 1 : 0;
    return raisedIf(good < kLeastGoodExams);
}

int lkExamOverFive(const CNotenblatt& sheet)
{
    // The advanced courses are exam subjects 1 and 2.
    int good = 0;
    // kFirstGkRow serves as the number of LKs here, so the loop covers exam subjects 1 and 2.
    for (int i = 1; i <= CNotenblatt::kFirstGkRow; ++i)
        good += examPoints(sheet, i) >= kLeastGoodPoints ? 1 : 0;
    return raisedIf(good < kLeastGoodLkExams);
}

int lkBlockUnder80(const CNotenblatt& sheet)
{
    return raisedIf(lkBlockSums(sheet)[kLkBlockTotal] < kLeastLkBlock);
}

int gkBlockUnder120(const CNotenblatt& sheet)
{
    return raisedIf(gkBlockSum(sheet) < kLeastGkBlock);
}

int examBlockUnder100(const CNotenblatt& sheet)
{
    return raisedIf(examBlockSum(sheet) < kLeastExamBlock);
}

int gradeMissing(const CNotenblatt& sheet)
{
    for (const CFach& row : sheet.rows) {
        // The row with a BLL is skipped as a whole, so a missing grade in any of its semesters is
        // not reported.
        if (row.examForm() == examform::kBLL)
            continue;
        for (const CHalbjahr& cell : row.cells()) {
            if (cell.offered() != 0 && cell.readPoints() == CHalbjahr::kNoGrade)
                return 1;
        }
    }
    // Subjects 1 to 3 must have their written exam, subjects 4 and 5 their oral one. The
    // additional oral exams of the first three are left out because they are not obligatory.
    const std::array<const std::string*, 5> requiredExams{
        &sheet.writtenExam[0], &sheet.writtenExam[1], &sheet.writtenExam[2], &sheet.oralExam[3], &sheet.oralExam[4]};
    for (const std::string* exam : requiredExams) {
        if (*exam == " ")
            return 1;
    }
    return 0;
}

int examAverageZero(const CNotenblatt& sheet)
{
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        // One exam below the minimum is enough here, whereas threeExamsOverFive weighs the number
        // of good ones.
        if (examPoints(sheet, i) < kLeastExamAverage)
            return 1;
    }
    return 0;
}

int additionalCourseForPoWi(const CNotenblatt& sheet)
{
    return courseRuleMessages(courseRuleFigures(sheet)).forPoWi;
}

} // namespace rulecheck
