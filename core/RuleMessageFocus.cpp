#include "core/RuleMessageFocus.h"

#include "core/Evaluation.h"
#include "core/SubjectCodes.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace
{

constexpr int kFirstGkRow = 2;
constexpr std::array<int, 4> kAllSemesters{0, 1, 2, 3};

std::string semesterName(int q)
{
    return "Q" + std::to_string(q + 1);
}

std::string cellName(const CNotenblatt& sheet, const SemesterCell& cell)
{
    return sheet.row(cell.row).code() + " " + semesterName(cell.q);
}

std::string cellNames(const CNotenblatt& sheet, const std::vector<SemesterCell>& cells)
{
    std::string names;
    for (const SemesterCell& cell : cells) {
        if (!names.empty())
            names += ", ";
        names += cellName(sheet, cell);
    }
    return names;
}

// German notation: a comma before the decimals, and none for whole points.
std::string pointsText(float points)
{
    if (std::floor(points) == points)
        return std::to_string(static_cast<int>(points));
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(points));
    std::string shown(text.data());
    for (char& c : shown) {
        if (c == '.')
            c = ',';
    }
    return shown;
}

std::string examName(const CNotenblatt& sheet, int i)
{
    return std::to_string(i) + ". Prüfung (" + sheet.row(i - 1).code() + ")";
}

// "1 Halbjahr" or "3 Halbjahre", as the sentence needs.
std::string semesters(int n, const std::string& kind)
{
    return std::to_string(n) + " " + kind + (n == 1 ? "-Halbjahr" : "-Halbjahre");
}

bool isCounted(const CHalbjahr& cell)
{
    return cell.counted() != 0;
}

// Every cell of the rows with this code, filtered.
template <class Keep> std::vector<SemesterCell> cellsOf(const CNotenblatt& sheet, const std::string& code, Keep keep)
{
    std::vector<SemesterCell> cells;
    const int r = sheet.rowOf(code);
    if (r < 0)
        return cells;
    for (int q : kAllSemesters) {
        if (keep(sheet.row(r).cell(q)))
            cells.push_back({r, q});
    }
    return cells;
}

template <class Keep>
std::vector<SemesterCell> cellsWhere(const CNotenblatt& sheet, int firstRow, int endRow, Keep keep)
{
    std::vector<SemesterCell> cells;
    for (int r = firstRow; r < endRow; ++r) {
        for (int q : kAllSemesters) {
            if (keep(sheet.row(r), sheet.row(r).cell(q)))
                cells.push_back({r, q});
        }
    }
    return cells;
}

int countedGkWithoutAttest(const CNotenblatt& sheet)
{
    int n = 0;
    for (int r = kFirstGkRow; r < CNotenblatt::kRows; ++r) {
        for (const CHalbjahr& cell : sheet.row(r).cells())
            n += cell.counted() == 1 && cell.readPoints() != CHalbjahr::kAttest ? 1 : 0;
    }
    return n;
}

int additionalCourseRow(const CNotenblatt& sheet)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        const std::string& c = sheet.row(r).code();
        if (c == code::kSchZ || c == code::kDLit || c == code::kSzeIn || c == code::kBewT)
            return r;
    }
    return -1;
}

const std::vector<int> kEveryExam{1, 2, 3, 4, 5};

void focusGkCount(const CNotenblatt& sheet, RuleMessage message, RuleMessageFocus& focus)
{
    const int n = countedGkWithoutAttest(sheet);
    focus.fields = {ResultField::GkCount};
    if (message == RuleMessage::TooManyGk) {
        focus.cells = cellsWhere(sheet, kFirstGkRow, CNotenblatt::kRows, [](const CFach&, const CHalbjahr& cell) {
            return cell.counted() == 1 && cell.readPoints() != CHalbjahr::kAttest;
        });
        focus.explanation =
            semesters(n, "GK") + " sind eingebracht; erlaubt sind genau " + std::to_string(kRequiredGkSemesters) + ".";
        return;
    }
    // The cells that could still be brought in.
    focus.cells = cellsWhere(sheet, kFirstGkRow, CNotenblatt::kRows, [](const CFach& row, const CHalbjahr& cell) {
        return row.code() != code::kNB && cell.offered() != 0 && cell.counted() == 0;
    });
    focus.explanation =
        "Nur " + semesters(n, "GK") + " sind eingebracht; nötig sind " + std::to_string(kRequiredGkSemesters) + ".";
}

void focusAdditionalCourses(const CNotenblatt& sheet, RuleMessage message, RuleMessageFocus& focus)
{
    const auto offered = [](const CHalbjahr& cell) { return cell.offered() != 0; };
    const auto counted = [](const CHalbjahr& cell) { return isCounted(cell); };
    const int z = additionalCourseRow(sheet);
    const std::string zCode = z < 0 ? std::string() : sheet.row(z).code();
    const int powi = static_cast<int>(cellsOf(sheet, code::kPoWi, counted).size());
    const int twpr = static_cast<int>(cellsOf(sheet, code::kTWPr, counted).size());
    const int zCounted = z < 0 ? 0 : static_cast<int>(cellsOf(sheet, zCode, counted).size());
    switch (message) {
    case RuleMessage::AdditionalCourseOnlyAsBlock: {
        const bool sze = zCode == code::kSzeIn;
        const int first = sze ? 1 : 2;
        focus.cells = {{z, first}, {z, first + 1}};
        focus.explanation = zCode + " ist nur in einem Halbjahr eingebracht; es zählt nur mit " + semesterName(first) +
                            " und " + semesterName(first + 1) + " zusammen.";
        return;
    }
    case RuleMessage::TwoAdditionalCourses: {
        focus.cells = cellsOf(sheet, code::kPoWi, offered);
        for (const SemesterCell& cell : cellsOf(sheet, code::kTWPr, offered))
            focus.cells.push_back(cell);
        if (z >= 0) {
            for (const SemesterCell& cell : cellsOf(sheet, zCode, offered))
                focus.cells.push_back(cell);
        }
        focus.explanation = "Eingebracht sind " + semesters(powi, "PoWi") + ", " + semesters(twpr, "TW-Pr");
        if (z >= 0)
            focus.explanation += " und " + semesters(zCounted, zCode);
        focus.explanation += "; das reicht nicht für zwei Zusatzkurse.";
        return;
    }
    case RuleMessage::PoWiMissing:
        focus.cells = cellsOf(sheet, code::kPoWi, offered);
        focus.explanation = "Kein PoWi-Halbjahr ist eingebracht; nötig ist mindestens eins.";
        return;
    case RuleMessage::TwoTlMissing: {
        focus.cells = cellsOf(sheet, code::kTL, offered);
        const int tl = static_cast<int>(cellsOf(sheet, code::kTL, counted).size());
        focus.explanation = tl == 0 ? std::string("Kein TL-Halbjahr ist eingebracht; nötig sind 2.")
                                    : "Nur " + semesters(tl, "TL") + " ist eingebracht; nötig sind 2.";
        return;
    }
    default:
        focus.cells = cellsOf(sheet, code::kPoWi, offered);
        if (z >= 0) {
            for (const SemesterCell& cell : cellsOf(sheet, zCode, offered))
                focus.cells.push_back(cell);
        }
        focus.explanation = "PoWi in Q3 und Q4 zählt schon als Zusatzkurs; für den PoWi-Pflichtkurs muss PoWi "
                            "auch in Q1 oder Q2 eingebracht sein.";
        return;
    }
}

void focusMissingGrade(const CNotenblatt& sheet, RuleMessageFocus& focus)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        if (sheet.row(r).examForm() == examform::kBLL)
            continue;
        for (int q : kAllSemesters) {
            const CHalbjahr& cell = sheet.row(r).cell(q);
            if (cell.offered() != 0 && cell.readPoints() == CHalbjahr::kNoGrade) {
                focus.cells = {{r, q}};
                focus.explanation = "In " + cellName(sheet, {r, q}) + " fehlt die Note.";
                return;
            }
        }
    }
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        const bool written = i <= 3;
        const std::string& entry = written ? sheet.writtenExam.at(static_cast<std::size_t>(i - 1))
                                           : sheet.oralExam.at(static_cast<std::size_t>(i - 1));
        if (entry == " ") {
            (written ? focus.writtenEntries : focus.oralEntries) = {i};
            focus.explanation = "In der " + examName(sheet, i) + " fehlt die Note.";
            return;
        }
    }
}

void focusExams(const CNotenblatt& sheet, RuleMessage message, RuleMessageFocus& focus)
{
    std::vector<int> under;
    for (int i : kEveryExam) {
        if (examPoints(sheet, i) < (message == RuleMessage::ExamAverageZero ? 1.0f : 5.0f))
            under.push_back(i);
    }
    switch (message) {
    case RuleMessage::ThreeExamsOverFive:
        focus.exams = under;
        focus.explanation = "Nur " + std::to_string(5 - static_cast<int>(under.size())) +
                            " von 5 Prüfungen haben 5 oder mehr Punkte; nötig sind 3.";
        return;
    case RuleMessage::LkExamOverFive:
        focus.exams = {1, 2};
        focus.explanation = "Keine LK-Prüfung hat 5 oder mehr Punkte (1. LK: " + pointsText(examPoints(sheet, 1)) +
                            ", 2. LK: " + pointsText(examPoints(sheet, 2)) + "); eine muss es haben.";
        return;
    case RuleMessage::ExamBlockUnder100:
        focus.exams = kEveryExam;
        focus.fields = {ResultField::ExamBlock};
        focus.explanation =
            "In den Prüfungen sind " + std::to_string(examBlockSum(sheet)) + " Punkte erreicht; nötig sind 100.";
        return;
    default: {
        focus.exams = under;
        std::string names;
        for (int i : under)
            names += (names.empty() ? "" : ", ") + examName(sheet, i);
        focus.explanation = names + (under.size() == 1 ? " hat" : " haben") +
                            " im Schnitt 0 Punkte; keine Prüfung darf 0 Punkte haben.";
        return;
    }
    }
}

void focusUnderFive(const CNotenblatt& sheet, RuleMessage message, RuleMessageFocus& focus)
{
    const auto lkUnderFive = [](const CFach&, const CHalbjahr& cell) { return cell.readPoints() < 5; };
    const std::vector<SemesterCell> lk = cellsWhere(sheet, 0, kFirstGkRow, lkUnderFive);
    if (message == RuleMessage::SixLkOverFive) {
        focus.cells = lk;
        focus.explanation = "Nur " + std::to_string(8 - static_cast<int>(lk.size())) +
                            " von 8 LK-Halbjahren haben 5 oder mehr Punkte; nötig sind 6.";
        return;
    }
    const std::vector<SemesterCell> gk =
        cellsWhere(sheet, kFirstGkRow, CNotenblatt::kRows, [](const CFach& row, const CHalbjahr& cell) {
            return row.code() != code::kNB && isCounted(cell) && cell.readPoints() < 5;
        });
    focus.cells = lk;
    focus.cells.insert(focus.cells.end(), gk.begin(), gk.end());
    focus.explanation = std::to_string(focus.cells.size()) + " eingebrachte Halbjahre haben weniger als 5 Punkte, " +
                        std::to_string(lk.size()) + " davon im LK; erlaubt sind höchstens 6.";
}

} // namespace

RuleMessageFocus ruleMessageFocus(const CNotenblatt& sheet, RuleMessage message)
{
    RuleMessageFocus focus;
    switch (message) {
    case RuleMessage::TooManyGk:
    case RuleMessage::TooFewGk:
        focusGkCount(sheet, message, focus);
        break;
    case RuleMessage::SportWithAttest: {
        focus.cells = cellsOf(sheet, code::kSport, [](const CHalbjahr& cell) {
            return cell.counted() == 1 && cell.readPoints() == CHalbjahr::kAttest;
        });
        focus.explanation =
            "Mit Attest eingebracht: " + cellNames(sheet, focus.cells) + "; ein Halbjahr mit Attest zählt nicht.";
        break;
    }
    case RuleMessage::TooMuchSport:
        focus.cells = cellsOf(sheet, code::kSport, isCounted);
        focus.explanation =
            semesters(static_cast<int>(focus.cells.size()), "Sport") + " sind eingebracht; höchstens 3 sind erlaubt.";
        break;
    case RuleMessage::ZeroPoints:
        focus.cells = cellsWhere(sheet, 0, CNotenblatt::kRows, [](const CFach&, const CHalbjahr& cell) {
            return cell.offered() != 0 && cell.readPoints() == 0;
        });
        focus.explanation = "0 Punkte in " + cellNames(sheet, focus.cells) + "; kein Kurs darf 0 Punkte haben.";
        break;
    case RuleMessage::AdditionalCourseOnlyAsBlock:
    case RuleMessage::TwoAdditionalCourses:
    case RuleMessage::PoWiMissing:
    case RuleMessage::TwoTlMissing:
    case RuleMessage::AdditionalCourseForPoWi:
        focusAdditionalCourses(sheet, message, focus);
        break;
    case RuleMessage::SixLkOverFive:
    case RuleMessage::TooManyUnderFive:
        focusUnderFive(sheet, message, focus);
        break;
    case RuleMessage::ThreeExamsOverFive:
    case RuleMessage::LkExamOverFive:
    case RuleMessage::ExamBlockUnder100:
    case RuleMessage::ExamAverageZero:
        focusExams(sheet, message, focus);
        break;
    case RuleMessage::LkBlockUnder80:
        focus.cells = cellsWhere(sheet, 0, kFirstGkRow, [](const CFach&, const CHalbjahr&) { return true; });
        focus.fields = {ResultField::LkBlockTotal};
        focus.explanation = "Im LK-Block sind " + std::to_string(lkBlockSums(sheet)[kLkBlockTotal]) +
                            " Punkte erreicht; nötig sind 80.";
        break;
    case RuleMessage::GkBlockUnder120:
        focus.cells = cellsWhere(sheet, kFirstGkRow, CNotenblatt::kRows, [](const CFach& row, const CHalbjahr& cell) {
            return row.code() != code::kNB && isCounted(cell);
        });
        focus.fields = {ResultField::GkBlockSum};
        focus.explanation =
            "Im GK-Block sind " + std::to_string(gkBlockSum(sheet)) + " Punkte erreicht; nötig sind 120.";
        break;
    case RuleMessage::GradeMissing:
        focusMissingGrade(sheet, focus);
        break;
    }
    return focus;
}

bool ruleMessageFromText(const std::string& text, RuleMessage& message)
{
    for (int number = 0; number < kRuleMessageCount; ++number) {
        if (withoutUnderscores(storedRuleMessage(number)) == text) {
            message = static_cast<RuleMessage>(number);
            return true;
        }
    }
    return false;
}
