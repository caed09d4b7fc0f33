#include "core/RuleChecks.h"

#include "core/Evaluation.h"
#include "core/SubjectCodes.h"

#include <array>
#include <string_view>

namespace
{

constexpr int kQ1 = 0, kQ2 = 1, kQ3 = 2, kQ4 = 3;

// A code without a row behaves like a row whose cells are neither offered nor counted.
const CFach& rowOrEmpty(const CNotenblatt& sheet, const std::string& code)
{
    static const CFach kEmptyRow;
    const int r = sheet.rowOf(code);
    return r < 0 ? kEmptyRow : sheet.row(r);
}

bool isCounted(const CFach& row, int q)
{
    return row.cell(q).counted() != 0;
}

int countedAmong(const CFach& row, std::initializer_list<int> semesters)
{
    int count = 0;
    for (int q : semesters)
        count += isCounted(row, q) ? 1 : 0;
    return count;
}

void checkGkCount(const CNotenblatt& sheet, RuleMessageList& messages)
{
    int n = 0;
    for (int r = 2; r < CNotenblatt::kRows; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells()) {
            if (cell.counted() != 1)
                continue;
            if (cell.readPoints() == CHalbjahr::kAttest)
                messages.addRuleMessage(RuleMessage::SportWithAttest);
            else
                ++n;
        }
    }
    if (n < kRequiredGkSemesters)
        messages.addRuleMessage(RuleMessage::TooFewGk);
    else if (n > kRequiredGkSemesters)
        messages.addRuleMessage(RuleMessage::TooManyGk);
}

void checkSport(const CNotenblatt& sheet, RuleMessageList& messages)
{
    if (countedAmong(rowOrEmpty(sheet, code::kSport), {kQ1, kQ2, kQ3, kQ4}) > 3)
        messages.addRuleMessage(RuleMessage::TooMuchSport);
}

void checkZeroPoints(const CNotenblatt& sheet, RuleMessageList& messages)
{
    for (const CFach& row : sheet.rows) {
        for (const CHalbjahr& cell : row.cells()) {
            if (cell.offered() != 0 && cell.readPoints() == 0) {
                messages.addRuleMessage(RuleMessage::ZeroPoints);
                return;
            }
        }
    }
}

const CFach* additionalCourseRow(const CNotenblatt& sheet)
{
    for (const CFach& row : sheet.rows) {
        const std::string& c = row.code();
        if (c == code::kSchZ || c == code::kDLit || c == code::kSzeIn || c == code::kBewT)
            return &row;
    }
    return nullptr;
}

void checkAdditionalCourses(const CNotenblatt& sheet, RuleMessageList& messages)
{
    const CFach* z = additionalCourseRow(sheet);
    const int powiRow = sheet.rowOf(code::kPoWi);
    const CFach& p = rowOrEmpty(sheet, code::kPoWi);
    const CFach& l = rowOrEmpty(sheet, code::kTL);
    const bool tw = countedAmong(rowOrEmpty(sheet, code::kTWPr), {kQ1, kQ2, kQ3, kQ4}) > 0;
    const bool earlyPowi = isCounted(p, kQ1) || isCounted(p, kQ2);

    if (z != nullptr) {
        const bool sze = z->code() == code::kSzeIn;
        const int first = sze ? kQ2 : kQ3;
        const int second = sze ? kQ3 : kQ4;
        const bool complete = isCounted(*z, first) && isCounted(*z, second);
        if (!complete && (isCounted(*z, first) || isCounted(*z, second)))
            messages.addRuleMessage(RuleMessage::AdditionalCourseOnlyAsBlock);
        if (!complete) {
            if (powiRow >= 0 && powiRow <= 4)
                messages.addRuleMessage(RuleMessage::TwoAdditionalCourses);
            if (p.cell(kQ3).offered() != 0) {
                const int k = countedAmong(p, {kQ3, kQ4});
                if ((tw && k < 1) || (!tw && k < 2))
                    messages.addRuleMessage(RuleMessage::TwoAdditionalCourses);
                else if ((k == 2 && !tw && !earlyPowi) || (k == 1 && tw && !earlyPowi))
                    messages.addRuleMessage(RuleMessage::AdditionalCourseForPoWi);
            } else {
                messages.addRuleMessage(RuleMessage::TwoAdditionalCourses);
            }
        }
    } else {
        const int k = countedAmong(p, {kQ1, kQ2, kQ3, kQ4});
        const bool lateBoth = isCounted(p, kQ3) && isCounted(p, kQ4);
        const bool lateAny = isCounted(p, kQ3) || isCounted(p, kQ4);
        if (!tw && !(lateBoth && k >= 3))
            messages.addRuleMessage(RuleMessage::TwoAdditionalCourses);
        if (tw && !(lateAny && k >= 2))
            messages.addRuleMessage(RuleMessage::TwoAdditionalCourses);
    }
    if (countedAmong(p, {kQ1, kQ2, kQ3, kQ4}) == 0)
        messages.addRuleMessage(RuleMessage::PoWiMissing);
    if (countedAmong(l, {kQ1, kQ2, kQ3, kQ4}) < 2)
        messages.addRuleMessage(RuleMessage::TwoTlMissing);
}

void checkMissingGrades(const CNotenblatt& sheet, RuleMessageList& messages)
{
    for (const CFach& row : sheet.rows) {
        if (row.examForm() == examform::kBLL)
            continue;
        for (const CHalbjahr& cell : row.cells()) {
            if (cell.offered() != 0 && cell.readPoints() == CHalbjahr::kNoGrade) {
                messages.addRuleMessage(RuleMessage::GradeMissing);
                return;
            }
        }
    }
    const std::array<const std::string*, 5> requiredExams{
        &sheet.writtenExam[0], &sheet.writtenExam[1], &sheet.writtenExam[2], &sheet.oralExam[3], &sheet.oralExam[4]};
    for (const std::string* exam : requiredExams) {
        if (*exam == " ") {
            messages.addRuleMessage(RuleMessage::GradeMissing);
            return;
        }
    }
}

void checkLkOverFive(const CNotenblatt& sheet, RuleMessageList& messages)
{
    int atLeastFive = 0;
    for (int r = 0; r < 2; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells())
            atLeastFive += cell.readPoints() >= 5 ? 1 : 0;
    }
    if (atLeastFive < 6)
        messages.addRuleMessage(RuleMessage::SixLkOverFive);
}

void checkUnderFive(const CNotenblatt& sheet, RuleMessageList& messages)
{
    int g = 0;
    for (int r = 2; r < CNotenblatt::kRows; ++r) {
        if (sheet.row(r).code() == code::kNB)
            continue;
        for (const CHalbjahr& cell : sheet.row(r).cells())
            g += (cell.counted() != 0 && cell.readPoints() >= 5) ? 1 : 0;
    }
    int l = 0;
    for (int r = 0; r < 2; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells())
            l += cell.readPoints() >= 5 ? 1 : 0;
    }
    if ((kRequiredGkSemesters - g) + (8 - l) > 6)
        messages.addRuleMessage(RuleMessage::TooManyUnderFive);
}

void checkExamsOverFive(const CNotenblatt& sheet, RuleMessageList& messages)
{
    int atLeastFive = 0;
    bool lkExam = false;
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        if (examPoints(sheet, i) >= 5.0f) {
            ++atLeastFive;
            lkExam = lkExam || i <= 2;
        }
    }
    if (!lkExam)
        messages.addRuleMessage(RuleMessage::LkExamOverFive);
    if (atLeastFive < 3)
        messages.addRuleMessage(RuleMessage::ThreeExamsOverFive);
}

void checkExamsOfZero(const CNotenblatt& sheet, RuleMessageList& messages)
{
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        if (examPoints(sheet, i) < 1.0f) {
            messages.addRuleMessage(RuleMessage::ExamAverageZero);
            return;
        }
    }
}

} // namespace

void runRuleChecks(const CNotenblatt& sheet, RuleMessageList& messages)
{
    messages.clearMessageAdded();
    checkGkCount(sheet, messages);
    checkSport(sheet, messages);
    checkZeroPoints(sheet, messages);
    checkAdditionalCourses(sheet, messages);
    checkMissingGrades(sheet, messages);
    if (countCountedGk(sheet) != kRequiredGkSemesters)
        return;
    checkLkOverFive(sheet, messages);
    checkUnderFive(sheet, messages);
    checkExamsOverFive(sheet, messages);
    if (gkBlockSum(sheet) < 120)
        messages.addRuleMessage(RuleMessage::GkBlockUnder120);
    if (lkBlockSums(sheet)[kLkBlockTotal] < 80)
        messages.addRuleMessage(RuleMessage::LkBlockUnder80);
    if (examBlockSum(sheet) < 100)
        messages.addRuleMessage(RuleMessage::ExamBlockUnder100);
    checkExamsOfZero(sheet, messages);
}
