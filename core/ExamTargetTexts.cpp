/*
 * Puts the computed exam targets into German sentences, split into lead, table rows and notes.
 * examTargetTexts picks one of two paths: with open exams the texts are about equal points in each
 * of them, without open exams about the grade reached and a possible additional oral. The targets
 * must come from the same sheet, which is used here only to name the exam subjects. Both paths end
 * with the blocking rule when passing is out of reach.
 */
#include "core/ExamTargetTexts.h"

#include "core/Points.h"
#include "core/PointsText.h"
#include "core/SubjectCodes.h"

#include <algorithm>

namespace
{

std::string gradeWithComma(int tenths)
{
    return gradeTenthsText(tenths, ',');
}

// "4. Prüfungsfach (Ge)"; a row without a course yet has no name worth showing.
std::string examName(const CNotenblatt& sheet, int i)
{
    // Exam subjects count from 1 and rows from 0, so exam 4 is named by row 3.
    std::string name = std::to_string(i) + ". Prüfungsfach";
    const std::string& code = sheet.row(i - 1).code();
    // The local variable does not get in the way of code::kNB, because only scopes are looked up
    // before the double colon.
    if (code != code::kNB)
        name += " (" + code + ")";
    return name;
}

// Expects at least one open exam, which examTargetTexts ensures by choosing this path only for a
// list that is not empty.
std::string openExamsSentence(const ExamTargets& targets, const CNotenblatt& sheet)
{
    if (targets.open.size() == 1)
        return "Noch offen ist die Prüfung im " + examName(sheet, targets.open.front()) + ".";
    std::string sentence = "Noch offen sind " + std::to_string(targets.open.size()) + " Prüfungen: ";
    for (std::size_t n = 0; n < targets.open.size(); ++n) {
        // With three exams the second is preceded by a comma and the third, where n + 1 is 3, by "
        // und ".
        if (n > 0)
            sentence += n + 1 == targets.open.size() ? " und " : ", ";
        sentence += examName(sheet, targets.open[n]);
    }
    return sentence + ".";
}

// Call it only when passing is impossible; examTargets leaves the rule empty otherwise.
void addBlockingRule(ExamTargetTexts& texts, const ExamTargets& targets)
{
    texts.notes.push_back("Grund: " + targets.blockingRule);
}

void describeOpenExams(ExamTargetTexts& texts, const ExamTargets& targets, const CNotenblatt& sheet)
{
    texts.lead.push_back(openExamsSentence(targets, sheet));
    // Leaving here keeps the table empty and also protects the access to the last target's points
    // further down.
    if (!targets.passingPossible) {
        texts.lead.push_back("Bestehen ist mit den offenen Prüfungen nicht mehr möglich, auch nicht mit " +
                             pointsDative(kMostPoints) + " in jeder.");
        addBlockingRule(texts, targets);
        return;
    }
    texts.lead.emplace_back("So viele Punkte brauchen Sie mindestens, wenn Sie in jeder offenen Prüfung gleich "
                            "viele Punkte erreichen:");
    texts.rows = uniformTargetRows(targets.uniform);
    // The last entry stands for 4.0 and accepts every better grade too. So if some grade has
    // points, this one has them as well: when 12 points reach 2.3, its value is 12 or less.
    texts.notes.push_back("Zum Bestehen brauchen Sie in jeder offenen Prüfung mindestens " +
                          pointsText(*targets.uniform.back().points) + ".");
    if (std::string note = bestGradeNote(targets.uniform); !note.empty())
        texts.notes.push_back(std::move(note));
}

// The flag decides which value is read: a better grade for a passing sheet, the pass itself for a
// failing one. A missing value means that no oral result from 0 to 15 is enough.
std::string oralSentence(const OralTarget& oral, bool passed, const CNotenblatt& sheet)
{
    const std::string start = "Mündliche Zusatzprüfung im " + examName(sheet, oral.exam) + ": ";
    if (passed) {
        if (oral.nextGrade)
            return start + "ab " + pointsDative(*oral.nextGrade) + " wird die Note besser.";
        return start + "eine bessere Note ist damit nicht zu erreichen.";
    }
    if (oral.pass)
        return start + "mit mindestens " + pointsDative(*oral.pass) + " ist das Abitur bestanden.";
    return start + "damit allein ist das Abitur nicht zu bestehen.";
}

void describeEnteredExams(ExamTargetTexts& texts, const ExamTargets& targets, const CNotenblatt& sheet)
{
    if (targets.passed) {
        texts.lead.push_back("Alle Prüfungen sind eingetragen, die Durchschnittsnote ist " +
                             gradeWithComma(targets.grade) + ".");
        // For a passing sheet the value is missing only at 1.0, hence the sentence about the best
        // grade.
        if (targets.toNextGrade)
            texts.lead.push_back("Noch " + pointsText(*targets.toNextGrade) + " bis zur Note " +
                                 gradeWithComma(targets.grade - 1) + ".");
        else
            texts.lead.emplace_back("Das ist die beste Note.");
    } else {
        texts.lead.emplace_back("Alle Prüfungen sind eingetragen, das Abitur ist so nicht bestanden.");
    }
    for (const OralTarget& oral : targets.oral)
        texts.notes.push_back(oralSentence(oral, targets.passed, sheet));
    if (!targets.oral.empty())
        texts.notes.emplace_back(
            "Die mündliche Zusatzprüfung zählt ein Drittel der Prüfung und kann das Ergebnis auch senken.");
    // Reached only by a failing sheet, because examTargets counts a sheet that passes as it stands
    // as possible.
    if (!targets.passingPossible) {
        texts.notes.emplace_back(targets.oral.empty()
                                     ? "Bestehen ist nicht mehr möglich."
                                     : "Bestehen ist auch mit einer mündlichen Zusatzprüfung nicht mehr möglich.");
        addBlockingRule(texts, targets);
    }
}

} // namespace

// Keeps the order of the targets, so the best grade stays first. Entries without points are
// dropped, and the table may be shorter than the list.
std::vector<ExamTargetRow> uniformTargetRows(const std::vector<UniformTarget>& uniform)
{
    std::vector<ExamTargetRow> rows;
    for (const UniformTarget& target : uniform) {
        if (!target.points)
            continue;
        std::string grade = gradeWithComma(target.grade);
        // Any passing sheet has a grade of 4.0 or better, so this row is the pass itself.
        if (target.grade == kWorstPassingGrade)
            grade += " (bestanden)";
        rows.push_back({grade, pointsText(*target.points)});
    }
    return rows;
}

// The list runs from the best grade down, so the first entry with points is the best one in reach.
// The end has to be tested before the entry is read; it means that nothing passes.
std::string bestGradeNote(const std::vector<UniformTarget>& uniform)
{
    const auto best =
        std::find_if(uniform.begin(), uniform.end(), [](const UniformTarget& t) { return t.points.has_value(); });
    if (best == uniform.end() || best->grade <= kBestGrade)
        return {};
    return "Eine bessere Note als " + gradeWithComma(best->grade) + " ist nicht mehr zu erreichen.";
}

ExamTargetTexts examTargetTexts(const ExamTargets& targets, const CNotenblatt& sheet)
{
    ExamTargetTexts texts;
    if (targets.open.empty())
        describeEnteredExams(texts, targets, sheet);
    else
        describeOpenExams(texts, targets, sheet);
    return texts;
}
