/*
 * Writes the evaluation of one grade file as German text lines for a terminal. evaluationSummary
 * streams the heading, the blocks with their minimums, the verdict and the messages, then hands
 * over to summariseTargets and bestChoiceLine when those parts were computed. Nothing is
 * calculated here apart from the step to the next grade; the texts follow from which optional
 * values are set.
 */
#include "core/EvaluationSummary.h"

#include "core/BestChoiceOutcome.h"
#include "core/PointsText.h"
#include "core/RuleMessageTable.h"
#include "core/SubjectCodes.h"
#include "core/TextEncoding.h"

#include <sstream>

namespace
{

std::string pointGrade(int tenths)
{
    return gradeTenthsText(tenths, '.');
}

// Relies on the way examTargets fills its fields together: which optional is empty, combined with
// passed and passingPossible, selects the sentence.
void summariseTargets(std::ostringstream& out, const ExamTargets& targets)
{
    out << "  Offene Prüfungen: " << targets.open.size();
    // The first separator doubles as the opening of the bracket: open exams 2 and 4 give "
    // (Prüfungsfach 2, 4)". With an empty list no bracket is opened, so the line end below leaves
    // out the closing one.
    const char* separator = " (Prüfungsfach ";
    for (int i : targets.open) {
        out << separator << i;
        separator = ", ";
    }
    out << (targets.open.empty() ? "\n" : ")\n");

    out << "  Nächste Note: ";
    // One tenth less is the next better grade, so 23 is announced as 2.2. A passing sheet without
    // this value already has the best grade.
    if (targets.toNextGrade)
        out << pointGrade(targets.grade - 1) << " mit " << pointsDative(*targets.toNextGrade) << " mehr\n";
    else if (targets.passed)
        out << "keine, " << pointGrade(targets.grade) << " ist die beste\n";
    else
        out << "keine, noch nicht bestanden\n";

    out << "  Punkte je offene Prüfung:";
    // This case has to come first: without open exams passingPossible speaks about the additional
    // orals, not about points in open exams.
    if (targets.open.empty()) {
        out << " keine Prüfung offen";
    } else if (!targets.passingPossible) {
        out << " Bestehen nicht mehr möglich (" << targets.blockingRule << ')';
    } else {
        separator = " ";
        for (const UniformTarget& target : targets.uniform) {
            // Grades out of reach are skipped. Neighbouring grades can show the same points, since
            // one result may satisfy both.
            if (!target.points)
                continue;
            out << separator << pointGrade(target.grade) << " ab " << *target.points;
            separator = ", ";
        }
    }
    out << '\n';

    if (targets.oral.empty())
        out << "  Mündliche Zusatzprüfung: in keinem Prüfungsfach möglich\n";
    for (const OralTarget& oral : targets.oral) {
        out << "  Mündliche Zusatzprüfung im " << oral.exam << ". Prüfungsfach: ";
        // The two values exclude each other, so the order of the tests does not hide one. If
        // neither is set, no result from 0 to 15 helps, and passed decides how that is said.
        if (oral.pass)
            out << "zum Bestehen mindestens " << pointsText(*oral.pass) << '\n';
        else if (oral.nextGrade)
            out << "für eine bessere Note mindestens " << pointsText(*oral.nextGrade) << '\n';
        else
            out << (targets.passed ? "keine bessere Note möglich\n" : "reicht nicht zum Bestehen\n");
    }
}

// Returns the line without a line break, which the caller adds. The gain and the figures appear
// only when a possible choice differs from the present one.
std::string bestChoiceLine(const BestChoiceEvaluation& best)
{
    std::ostringstream line;
    line << "  Beste Wertung";
    if (best.assumedPoints)
        line << " (Prognose mit " << *best.assumedPoints << " Punkten)";
    line << ": ";
    if (!best.possible) {
        line << "nicht möglich (";
        for (std::size_t i = 0; i < best.unmet.size(); ++i)
            line << (i == 0 ? "" : "; ") << best.unmet[i];
        line << ')';
    } else if (best.alreadyBest) {
        line << kAlreadyBestText;
    } else {
        line << signedPointsText(best.gain) << " (GK-Block " << best.gkSum << ", Gesamt " << best.total << ", Note "
             << best.grade << ')';
    }
    return line.str();
}

} // namespace

std::string evaluationSummary(const GradeFileEvaluation& e)
{
    std::ostringstream out;
    // A file that could not be read gives one line with its error, and none of the figures are
    // used.
    if (!e.readable) {
        out << printableText(e.path) << ": " << printableText(e.error) << '\n';
        return out.str();
    }
    out << printableText(e.path) << ": " << (e.studentName.empty() ? "(ohne Namen)" : printableText(e.studentName));
    if (!e.className.empty())
        out << ", Klasse " << printableText(e.className);
    out << '\n';
    for (const std::string& notice : e.notices)
        out << "  Hinweis: " << notice << '\n';
    out << "  Prüfungen gewichtet:";
    for (int points : e.weightedExam)
        out << ' ' << points;
    out << ", Summe " << e.examBlock << " (min. " << kLeastExamBlock << ")\n";
    // Indexes 0 to 3 are the sums of the two courses; the Q12 and Q34 sums over both courses, at 4
    // and 5, are not printed.
    out << "  Leistungskurse: 1. LK Q12 " << e.lk[0] << " Q34 " << e.lk[1] << ", 2. LK Q12 " << e.lk[2] << " Q34 "
        << e.lk[3] << ", Summe " << e.lk[kLkBlockTotal] << " (min. " << kLeastLkBlock << ")\n";
    out << "  Grundkurse: " << e.gkCount << " von " << kRequiredGkSemesters << " eingebracht, Punktesumme " << e.gkSum
        << " (min. " << kLeastGkBlock << ")\n";
    out << "  Gesamt: " << e.total << " Punkte (min. 300), Durchschnittsnote " << e.grade << '\n';
    out << "  " << e.resultText << '\n';
    for (const std::string& message : e.messages)
        out << "  - " << message << '\n';
    if (e.targets)
        summariseTargets(out, *e.targets);
    if (e.best)
        out << bestChoiceLine(*e.best) << '\n';
    return out.str();
}
