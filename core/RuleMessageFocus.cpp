/*
 * Works out, for one raised rule message, which parts of the form to point at and which German
 * sentence explains it. ruleMessageFocus takes the message's row from the rule table and calls the
 * focus function stored there. That function reads the sheet afresh through the small cell filters
 * and builds its sentence from the same limits that the table holds. It does not test whether the
 * rule is broken, so the sentences fit only a message that the sheet raises as it stands now.
 * ruleMessageFromText goes the other way, from a shown text back to its message.
 */
#include "core/RuleMessageFocus.h"

#include "core/Evaluation.h"
#include "core/RuleChecks.h"
#include "core/RuleMessageTable.h"
#include "core/SubjectCodes.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace
{

// Semesters count from 0 inside the code; only semesterName adds the 1 that the reader sees.
constexpr std::array<int, 4> kAllSemesters{0, 1, 2, 3};

std::string semesterName(int q)
{
    return "Q" + std::to_string(q + 1);
}

std::string cellName(const CNotenblatt& sheet, const SemesterCell& cell)
{
    return sheet.row(cell.row).code() + " " + semesterName(cell.q);
}

// Joins the names in the order of the cells; an empty list gives an empty text.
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
    // Whole points leave here as an integer, so 7.0 becomes "7", while 7.5 goes on and becomes
    // "7,5".
    if (std::floor(points) == points)
        return std::to_string(static_cast<int>(points));
    std::array<char, 16> text{};
    // One decimal is kept, so 4.33 is shown as "4,3"; snprintf cuts the text off at the size of
    // the buffer instead of writing past it.
    std::snprintf(text.data(), text.size(), "%.1f", static_cast<double>(points));
    std::string shown(text.data());
    for (char& c : shown) {
        if (c == '.')
            c = ',';
    }
    return shown;
}

// Exams count from 1 and rows from 0, so exam 4 takes its code from row 3: the exam subjects are
// the first rows of the sheet, in order.
std::string examName(const CNotenblatt& sheet, int i)
{
    return std::to_string(i) + ". Prüfung (" + sheet.row(i - 1).code() + ")";
}

// "1 Halbjahr" or "3 Halbjahre", as the sentence needs.
std::string semesters(int n, const std::string& kind)
{
    // Only 1 takes the singular: 3 and "GK" give "3 GK-Halbjahre", and 0 takes the plural too.
    return std::to_string(n) + " " + kind + (n == 1 ? "-Halbjahr" : "-Halbjahre");
}

// Takes any flag other than 0 as brought in, while the filters for too many GKs and for sport with
// an "Attest" ask for exactly 1.
bool isCounted(const CHalbjahr& cell)
{
    return cell.counted() != 0;
}

// Every cell of the rows with this code, filtered.
template <class Keep> std::vector<SemesterCell> cellsOf(const CNotenblatt& sheet, const std::string& code, Keep keep)
{
    std::vector<SemesterCell> cells;
    // Only the one row that rowOf finds is searched; a negative result means that there is no such
    // row, and the list stays empty.
    const int r = sheet.rowOf(code);
    if (r < 0)
        return cells;
    for (int q : kAllSemesters) {
        if (keep(sheet.row(r).cell(q)))
            cells.push_back({r, q});
    }
    return cells;
}

// Goes through the rows from firstRow up to but not including endRow, and through each row by
// semester, so the cells come out in sheet order. The filter is given the row as well, because
// some rules leave rows out by their code.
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

const std::vector<int> kEveryExam{1, 2, 3, 4, 5};

// The cells of the additional course's row, filtered; none without such a row.
template <class Keep> std::vector<SemesterCell> additionalCourseCells(const CNotenblatt& sheet, Keep keep)
{
    // The row is turned into its code because cellsOf looks rows up by code; the negative case has
    // to be caught first, as there is no row to read a code from.
    const int z = sheet.additionalCourseRow();
    return z < 0 ? std::vector<SemesterCell>() : cellsOf(sheet, sheet.row(z).code(), keep);
}

bool isOffered(const CHalbjahr& cell)
{
    return cell.offered() != 0;
}

} // namespace

// The message is handed on to the function as well, since a function that serves several messages
// has nothing else to tell them apart by.
RuleMessageFocus ruleMessageFocus(const CNotenblatt& sheet, RuleMessage message)
{
    return ruleMessageRow(message).focus(sheet, message);
}

namespace rulefocus
{

// Serves both GK messages. Too many points at the semesters that are brought in, so that some can
// be taken out; too few points at those that could be added.
RuleMessageFocus gkCount(const CNotenblatt& sheet, RuleMessage message)
{
    RuleMessageFocus focus;
    const int n = countCountedGkWithoutAttest(sheet);
    focus.fields = {ResultField::GkCount};
    if (message == RuleMessage::TooManyGk) {
        focus.cells =
            cellsWhere(sheet, CNotenblatt::kFirstGkRow, CNotenblatt::kRows, [](const CFach&, const CHalbjahr& cell) {
                // Semesters with an "Attest" are left out, in keeping with the count n, so the
                // marked cells are those the sentence talks about.
                return cell.counted() == 1 && cell.readPoints() != CHalbjahr::kAttest;
            });
        focus.explanation =
            semesters(n, "GK") + " sind eingebracht; erlaubt sind genau " + std::to_string(kRequiredGkSemesters) + ".";
        return focus;
    }
    // The cells that could still be brought in.
    focus.cells =
        cellsWhere(sheet, CNotenblatt::kFirstGkRow, CNotenblatt::kRows, [](const CFach& row, const CHalbjahr& cell) {
            // The points are not looked at here, so an offered semester with an "Attest" is marked
            // too.
            return row.code() != code::kNB && cell.offered() != 0 && cell.counted() == 0;
        });
    focus.explanation =
        "Nur " + semesters(n, "GK") + " sind eingebracht; nötig sind " + std::to_string(kRequiredGkSemesters) + ".";
    return focus;
}

RuleMessageFocus sportWithAttest(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    focus.cells = cellsOf(sheet, code::kSport, [](const CHalbjahr& cell) {
        // Both conditions are needed: an "Attest" in a semester that is not brought in breaks no
        // rule.
        return cell.counted() == 1 && cell.readPoints() == CHalbjahr::kAttest;
    });
    focus.explanation =
        "Mit Attest eingebracht: " + cellNames(sheet, focus.cells) + "; ein Halbjahr mit Attest zählt nicht.";
    return focus;
}

RuleMessageFocus tooMuchSport(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    // The sentence takes its number from this list, so the marked cells and the number agree. With
    // a limit of 3 and four semesters in the row, it reads "4 Sport-Halbjahre sind eingebracht".
    focus.cells = cellsOf(sheet, code::kSport, isCounted);
    focus.explanation = semesters(static_cast<int>(focus.cells.size()), "Sport") + " sind eingebracht; höchstens " +
                        std::to_string(kMostSportSemesters) + " sind erlaubt.";
    return focus;
}

RuleMessageFocus zeroPoints(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    // Looks at LK and GK rows alike, and at each offered semester whether it is brought in or not,
    // so unticking a course does not take it off the list.
    focus.cells = cellsWhere(sheet, 0, CNotenblatt::kRows, [](const CFach&, const CHalbjahr& cell) {
        return cell.offered() != 0 && cell.readPoints() == 0;
    });
    focus.explanation = "0 Punkte in " + cellNames(sheet, focus.cells) + "; kein Kurs darf 0 Punkte haben.";
    return focus;
}

// Serves the three messages on additional courses. The block message points at two semesters of
// the additional course; the other two share the offered PoWi cells at the front and those of the
// additional course at the end.
RuleMessageFocus additionalCourse(const CNotenblatt& sheet, RuleMessage message)
{
    RuleMessageFocus focus;
    const int z = sheet.additionalCourseRow();
    // z is negative without an additional course; the code then stays empty, and the parts of the
    // sentence that would name it are left out further down.
    const std::string zCode = z < 0 ? std::string() : sheet.row(z).code();
    if (message == RuleMessage::AdditionalCourseOnlyAsBlock) {
        // This branch needs a row z, since it goes into the cells untested. A first semester of 2
        // marks the cells 2 and 3 and is written as "Q3 und Q4".
        const int first = firstBlockSemester(zCode);
        focus.cells = {{z, first}, {z, first + 1}};
        focus.explanation = zCode + " ist nur in einem Halbjahr eingebracht; es zählt nur mit " + semesterName(first) +
                            " und " + semesterName(first + 1) + " zusammen.";
        return focus;
    }
    focus.cells = cellsOf(sheet, code::kPoWi, isOffered);
    if (message == RuleMessage::TwoAdditionalCourses) {
        // The counts take only what is brought in, while the marked cells are all offered ones, so
        // the form also shows what could still be ticked. One PoWi and no TW-Pr semester read "1
        // PoWi-Halbjahr, 0 TW-Pr-Halbjahre".
        const int powi = static_cast<int>(cellsOf(sheet, code::kPoWi, isCounted).size());
        const int twpr = static_cast<int>(cellsOf(sheet, code::kTWPr, isCounted).size());
        for (const SemesterCell& cell : cellsOf(sheet, code::kTWPr, isOffered))
            focus.cells.push_back(cell);
        focus.explanation = "Eingebracht sind " + semesters(powi, "PoWi") + ", " + semesters(twpr, "TW-Pr");
        if (z >= 0) {
            const int zCounted = static_cast<int>(additionalCourseCells(sheet, isCounted).size());
            focus.explanation += " und " + semesters(zCounted, zCode);
        }
        focus.explanation += "; das reicht nicht für zwei Zusatzkurse.";
    } else {
        focus.explanation = "PoWi in Q3 und Q4 zählt schon als Zusatzkurs; für den PoWi-Pflichtkurs muss PoWi "
                            "auch in Q1 oder Q2 eingebracht sein.";
    }
    for (const SemesterCell& cell : additionalCourseCells(sheet, isOffered))
        focus.cells.push_back(cell);
    return focus;
}

RuleMessageFocus poWiMissing(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    // No PoWi semester is brought in when this is raised, so the offered ones are marked as the
    // choices.
    focus.cells = cellsOf(sheet, code::kPoWi, isOffered);
    focus.explanation = "Kein PoWi-Halbjahr ist eingebracht; nötig ist mindestens eins.";
    return focus;
}

RuleMessageFocus twoTlMissing(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    focus.cells = cellsOf(sheet, code::kTL, isOffered);
    const int tl = static_cast<int>(cellsOf(sheet, code::kTL, isCounted).size());
    const std::string needed = "; nötig sind " + std::to_string(kLeastTlSemesters) + ".";
    // The second form has a fixed singular "ist": below the limit of 2 and apart from 0, only 1 is
    // left.
    focus.explanation = tl == 0 ? "Kein TL-Halbjahr ist eingebracht" + needed
                                : "Nur " + semesters(tl, "TL") + " ist eingebracht" + needed;
    return focus;
}

// Serves both messages on semesters under 5 points. The LK list is shared; the GK list is built
// only for the message that limits both kinds together.
RuleMessageFocus underFive(const CNotenblatt& sheet, RuleMessage message)
{
    RuleMessageFocus focus;
    // LK semesters are taken without asking whether they are brought in, unlike the GK ones below.
    const auto lkUnderFive = [](const CFach&, const CHalbjahr& cell) { return cell.readPoints() < kLeastGoodPoints; };
    const std::vector<SemesterCell> lk = cellsWhere(sheet, 0, CNotenblatt::kFirstGkRow, lkUnderFive);
    if (message == RuleMessage::SixLkOverFive) {
        focus.cells = lk;
        // The good semesters are worked out as the rest, kLkSemesters less the weak ones, which
        // holds because the filter covers the same LK rows that kLkSemesters is computed from.
        focus.explanation = "Nur " + std::to_string(kLkSemesters - static_cast<int>(lk.size())) + " von " +
                            std::to_string(kLkSemesters) + " LK-Halbjahren haben " + std::to_string(kLeastGoodPoints) +
                            " oder mehr Punkte; nötig sind " + std::to_string(kLeastGoodLkSemesters) + ".";
        return focus;
    }
    const std::vector<SemesterCell> gk =
        cellsWhere(sheet, CNotenblatt::kFirstGkRow, CNotenblatt::kRows, [](const CFach& row, const CHalbjahr& cell) {
            // A weak GK semester matters only if it is brought in, and rows with the code kNB are
            // left out altogether.
            return row.code() != code::kNB && isCounted(cell) && cell.readPoints() < kLeastGoodPoints;
        });
    focus.cells = lk;
    // The LK cells are part of the total. Two LK and five GK semesters read "7 eingebrachte
    // Halbjahre", "2 davon im LK", against a limit of 6.
    focus.cells.insert(focus.cells.end(), gk.begin(), gk.end());
    focus.explanation = std::to_string(focus.cells.size()) + " eingebrachte Halbjahre haben weniger als " +
                        std::to_string(kLeastGoodPoints) + " Punkte, " + std::to_string(lk.size()) +
                        " davon im LK; erlaubt sind höchstens " + std::to_string(kMostSemestersUnderFive) + ".";
    return focus;
}

RuleMessageFocus exams(const CNotenblatt& sheet, RuleMessage message)
{
    RuleMessageFocus focus;
    // The limit depends on the message: below 1 point for an average of zero, below 5 for the
    // others.
    const int least = message == RuleMessage::ExamAverageZero ? kLeastExamAverage : kLeastGoodPoints;
    std::vector<int> under;
    for (int i : kEveryExam) {
        // The points are compared unrounded, so 4.7 is still under 5 and 0.7 still under 1.
        if (examPoints(sheet, i) < static_cast<float>(least))
            under.push_back(i);
    }
    const std::string good = std::to_string(kLeastGoodPoints) + " oder mehr Punkte";
    switch (message) {
    case RuleMessage::ThreeExamsOverFive:
        focus.exams = under;
        // The good exams are the total less the weak ones: three under 5 give "Nur 2 von 5".
        // kEveryExam therefore has to list as many exams as kExamSubjects says.
        focus.explanation = "Nur " + std::to_string(CNotenblatt::kExamSubjects - static_cast<int>(under.size())) +
                            " von " + std::to_string(CNotenblatt::kExamSubjects) + " Prüfungen haben " + good +
                            "; nötig sind " + std::to_string(kLeastGoodExams) + ".";
        return focus;
    case RuleMessage::LkExamOverFive:
        // Exams 1 and 2 are the LK exams. Both are marked, because raising either one to 5 points
        // is enough.
        focus.exams = {1, 2};
        focus.explanation = "Keine LK-Prüfung hat " + good + " (1. LK: " + pointsText(examPoints(sheet, 1)) +
                            ", 2. LK: " + pointsText(examPoints(sheet, 2)) + "); eine muss es haben.";
        return focus;
    case RuleMessage::ExamBlockUnder100:
        // The rule is on the sum, so each exam can help and all are marked, whatever their points.
        focus.exams = kEveryExam;
        focus.fields = {ResultField::ExamBlock};
        focus.explanation = "In den Prüfungen sind " + std::to_string(examBlockSum(sheet)) +
                            " Punkte erreicht; nötig sind " + std::to_string(kLeastExamBlock) + ".";
        return focus;
    // This is the case of ExamAverageZero, the fourth message that the table sends here; a further
    // message sent here without a case of its own would get this sentence.
    default: {
        focus.exams = under;
        std::string names;
        for (int i : under)
            names += (names.empty() ? "" : ", ") + examName(sheet, i);
        // The verb follows the number of exams named: one "hat", several "haben".
        focus.explanation = names + (under.size() == 1 ? " hat" : " haben") +
                            " im Schnitt 0 Punkte; keine Prüfung darf 0 Punkte haben.";
        return focus;
    }
    }
}

RuleMessageFocus lkBlock(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    // The filter lets everything through, because each LK semester adds to the block and none can
    // be left out by a tick.
    focus.cells = cellsWhere(sheet, 0, CNotenblatt::kFirstGkRow, [](const CFach&, const CHalbjahr&) { return true; });
    focus.fields = {ResultField::LkBlockTotal};
    focus.explanation = "Im LK-Block sind " + std::to_string(lkBlockSums(sheet)[kLkBlockTotal]) +
                        " Punkte erreicht; nötig sind " + std::to_string(kLeastLkBlock) + ".";
    return focus;
}

RuleMessageFocus gkBlock(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    focus.cells =
        cellsWhere(sheet, CNotenblatt::kFirstGkRow, CNotenblatt::kRows,
                   [](const CFach& row, const CHalbjahr& cell) { return row.code() != code::kNB && isCounted(cell); });
    focus.fields = {ResultField::GkBlockSum};
    focus.explanation = "Im GK-Block sind " + std::to_string(gkBlockSum(sheet)) + " Punkte erreicht; nötig sind " +
                        std::to_string(kLeastGkBlock) + ".";
    return focus;
}

// Reports only the first missing grade, semesters before exams, so filling it in brings up the
// next one.
RuleMessageFocus gradeMissing(const CNotenblatt& sheet, RuleMessage)
{
    RuleMessageFocus focus;
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        // Rows with this exam form are passed over, so an absent grade in them is not reported.
        if (sheet.row(r).examForm() == examform::kBLL)
            continue;
        for (int q : kAllSemesters) {
            const CHalbjahr& cell = sheet.row(r).cell(q);
            if (cell.offered() != 0 && cell.readPoints() == CHalbjahr::kNoGrade) {
                focus.cells = {{r, q}};
                focus.explanation = "In " + cellName(sheet, {r, q}) + " fehlt die Note.";
                return focus;
            }
        }
    }
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i) {
        // Exams 1 to 3 are looked up in the written entries, 4 and 5 in the oral ones. Both lists
        // are indexed by the exam number less 1, so exam 4 is at place 3 of the oral list.
        const bool written = i <= 3;
        const std::string& entry = written ? sheet.writtenExam.at(static_cast<std::size_t>(i - 1))
                                           : sheet.oralExam.at(static_cast<std::size_t>(i - 1));
        // An entry of a single space stands for a grade not yet entered.
        if (entry == " ") {
            (written ? focus.writtenEntries : focus.oralEntries) = {i};
            focus.explanation = "In der " + examName(sheet, i) + " fehlt die Note.";
            return focus;
        }
    }
    // Reached when nothing is missing; the focus then has no cells and no sentence.
    return focus;
}

} // namespace rulefocus

// Compares with the text as shown, exactly and with case, trying the numbers in turn. Without a
// match it returns false and leaves message as it was.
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
