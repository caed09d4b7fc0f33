#include "core/Evaluation.h"

#include "core/Points.h"
#include "core/SubjectCodes.h"

#include <algorithm>

namespace
{

int lkPairSum(const CFach& row, int first)
{
    const int a = row.cell(first).readPoints();
    const int b = row.cell(first + 1).readPoints();
    const int noGrade = CHalbjahr::kNoGrade;
    if (a == noGrade && b == noGrade)
        return 0;
    if (a == noGrade)
        return 2 * b;
    if (b == noGrade)
        return 2 * a;
    return 2 * a + 2 * b;
}

} // namespace

LkBlock lkBlockSums(const CNotenblatt& sheet)
{
    LkBlock block{};
    block[0] = lkPairSum(sheet.row(0), 0);
    block[1] = lkPairSum(sheet.row(0), 2);
    block[2] = lkPairSum(sheet.row(1), 0);
    block[3] = lkPairSum(sheet.row(1), 2);
    block[4] = block[0] + block[2];
    block[5] = block[1] + block[3];
    block[6] = block[4] + block[5];
    return block;
}

int countCountedGk(const CNotenblatt& sheet)
{
    int count = 0;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells()) {
            if (cell.counted() == 1)
                ++count;
        }
    }
    return count;
}

int countCountedGkWithoutAttest(const CNotenblatt& sheet)
{
    int count = 0;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells()) {
            if (cell.counted() == 1 && cell.readPoints() != CHalbjahr::kAttest)
                ++count;
        }
    }
    return count;
}

int gkBlockSum(const CNotenblatt& sheet)
{
    int sum = 0;
    for (int r = CNotenblatt::kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        if (sheet.row(r).code() == code::kNB)
            continue;
        for (const CHalbjahr& cell : sheet.row(r).cells()) {
            const int points = cell.readPoints();
            if (cell.counted() != 0 && points != CHalbjahr::kNoGrade && points != CHalbjahr::kAttest)
                sum += points;
        }
    }
    return sum;
}

float examPoints(const CNotenblatt& sheet, int i)
{
    const std::string& oral = sheet.oralExam.at(static_cast<std::size_t>(i - 1));
    if (i > 3)
        return oral == " " ? 0.0f : static_cast<float>(leadingDecimal(oral));

    const std::string& written = sheet.writtenExam.at(static_cast<std::size_t>(i - 1));
    if (oral == " ")
        return written == " " ? 0.0f : static_cast<float>(leadingDecimal(written));
    const int writtenValue = written == " " ? 0 : leadingDecimal(written);
    // The written exam weighs twice; the arithmetic is single precision with a double division,
    // which yields the published weighted points for every W and O from 0 to 15.
    const float doubledSum = static_cast<float>(2.0 * writtenValue + leadingDecimal(oral));
    return static_cast<float>(static_cast<double>(doubledSum) / 3.0);
}

int weightedExamPoints(const CNotenblatt& sheet, int i)
{
    // An exam text from a damaged file can stand for any number; the bound keeps the conversion
    // and every block and total built on it within int.
    constexpr float kLimit = 1.0e6f;
    return static_cast<int>(std::clamp(examPoints(sheet, i) * 4.0f, -kLimit, kLimit));
}

int examBlockSum(const CNotenblatt& sheet)
{
    int sum = 0;
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        sum += weightedExamPoints(sheet, i);
    return sum;
}

int totalPoints(const CNotenblatt& sheet)
{
    return examBlockSum(sheet) + lkBlockSums(sheet)[kLkBlockTotal] + gkBlockSum(sheet);
}

float averageGrade(int total)
{
    // Counted in whole tenths: the grade is then exact, and its "%.2f" text is the one that adding
    // 0.1 step by step in single precision shows.
    int tenths = 10;
    for (int threshold : gradeThresholds) {
        if (total > threshold)
            break;
        ++tenths;
    }
    if (tenths > 40)
        return 0.0f;
    return static_cast<float>(tenths) / 10.0f;
}
