/*
 * Turns a finished UniformPlan into German sentences for the form's line, the plain summary, the
 * target table and the forecast note. The functions keep no state and work out no grades; they
 * only choose words and rows from the plan they are given. Their text depends on which kinds of
 * cells are open and on whether passWith holds a value. An empty passWith leads to the "nicht
 * möglich" wording, and passWith is read only after that case is settled.
 */
#include "core/UniformPlanTexts.h"

#include "core/PointsText.h"

namespace
{

// Only 1 takes the singular. The callers leave out a kind with nothing open, so 0 never reaches
// the text.
std::string counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// "in jedem offenen Halbjahr und jeder offenen Prüfung", after the open cells there are.
std::string inEveryOpenCell(const UniformPlan& plan)
{
    std::string text;
    if (plan.openSemesters > 0)
        text = "in jedem offenen Halbjahr";
    if (plan.openSemesters > 0 && plan.openExams > 0)
        text += " und ";
    // The preposition "in" stands once: the semester phrase already brings it, so the exam phrase
    // carries its own only when it stands alone.
    if (plan.openExams > 0)
        text += plan.openSemesters > 0 ? "jeder offenen Prüfung" : "in jeder offenen Prüfung";
    return text;
}

// The best grade that the points reach, with the least points that reach it.
const UniformTarget* reachedWith(const UniformPlan& plan, int points)
{
    // The rows run from the best grade down, so the first one within the points is the best grade
    // reached. Rows without a value are passed over, so a returned row has points to read. The
    // pointer refers into plan.uniform and lasts no longer than that vector stays unchanged.
    for (const UniformTarget& target : plan.uniform) {
        if (target.points && *target.points <= points)
            return &target;
    }
    return nullptr;
}

// The table's column title, short enough for the column beside the grades.
std::string pointsHeader(const UniformPlan& plan)
{
    // With both kinds open the full phrase would be too long, so a shorter wording without "in"
    // replaces it; with one kind the shared phrase fits.
    if (plan.openSemesters > 0 && plan.openExams > 0)
        return "je offenes Halbjahr und Prüfung mindestens";
    return inEveryOpenCell(plan) + " mindestens";
}

// The decimal point keeps a grade apart from the commas that separate the entries of the summary's
// list.
std::string pointGrade(int tenths)
{
    return gradeTenthsText(tenths, '.');
}

} // namespace

std::string openCellsText(const UniformPlan& plan)
{
    std::string text;
    if (plan.openSemesters > 0)
        text = counted(plan.openSemesters, "Halbjahr", "Halbjahre");
    if (plan.openSemesters > 0 && plan.openExams > 0)
        text += " und ";
    if (plan.openExams > 0)
        text += counted(plan.openExams, "Prüfung", "Prüfungen");
    return text;
}

std::string openCellsLine(const UniformPlan& plan, int ownPoints)
{
    if (!plan.hasOpenCells())
        return {};
    std::string line = "Noch offen: " + openCellsText(plan) + " – ";
    if (!plan.passWith)
        return line + "bestehen auch mit je " + pointsDative(kMostPoints) + " nicht möglich";
    line += "bestehen mit je " + pointsDative(*plan.passWith);
    const UniformTarget* own = reachedWith(plan, ownPoints);
    // A better grade never needs fewer points than the pass, so own is null when ownPoints lies
    // below passWith. With a pass at 5 and an own level of 10, a row needing 9 is named; a row
    // needing just 5 would only repeat the pass.
    if (own != nullptr && *own->points > *plan.passWith)
        line += ", Note " + gradeTenthsText(own->grade, ',') + " mit je " + pointsDative(*own->points);
    return line;
}

std::vector<std::string> planSummaryLines(const UniformPlan& plan)
{
    if (!plan.hasOpenCells())
        return {"  Plan: kein Halbjahr und keine Prüfung mehr offen"};
    const std::string open = "  Plan: " + openCellsText(plan) + " offen, ";
    if (!plan.passWith)
        return {open + "Bestehen auch mit je " + pointsDative(kMostPoints) + " nicht möglich (" + plan.blockingRule +
                ')'};
    // Each number of points once, with the best grade it reaches: the worse grades need no more.
    std::string grades = "  Plan je Note, gleiche Punkte " + inEveryOpenCell(plan) + ':';
    const char* separator = " ";
    std::optional<int> previous;
    for (const UniformTarget& target : plan.uniform) {
        // Rows with equal points lie next to each other, so comparing with the last printed value
        // is enough. For 1.0 without points, 1.1 and 1.2 at 15 and 1.3 at 14, the list names 1.1
        // with 15 and 1.3 with 14. The empty previous never equals the first row that has points.
        if (!target.points || target.points == previous)
            continue;
        previous = target.points;
        grades += separator + pointGrade(target.grade) + " ab " + std::to_string(*target.points);
        separator = ", ";
    }
    return {open + "bestehen mit je " + pointsDative(*plan.passWith), grades};
}

// Expects a plan with open cells: without them passWith is empty as well, and the text would speak
// of an impossible pass.
ExamTargetTexts planTargetTexts(const UniformPlan& plan)
{
    ExamTargetTexts texts;
    texts.lead.push_back("Noch offen: " + openCellsText(plan) + ".");
    if (!plan.passWith) {
        texts.lead.push_back("Bestehen ist auch mit " + pointsDative(kMostPoints) + ' ' + inEveryOpenCell(plan) +
                             " nicht möglich.");
        // The rule is empty when the sheet with the most points raises no message; then no reason
        // is given.
        if (!plan.blockingRule.empty())
            texts.notes.push_back("Grund: " + plan.blockingRule);
        // Leaving here keeps rows and pointsHeader unset, since no grade has points to show.
        return texts;
    }
    texts.lead.push_back("So viele Punkte brauchen Sie mindestens, wenn Sie " + inEveryOpenCell(plan) +
                         " gleich viele Punkte erreichen:");
    texts.rows = uniformTargetRows(plan.uniform);
    texts.pointsHeader = pointsHeader(plan);
    texts.notes.push_back("Zum Bestehen brauchen Sie " + inEveryOpenCell(plan) + " mindestens " +
                          pointsText(*plan.passWith) + ".");
    if (std::string note = bestGradeNote(plan.uniform); !note.empty())
        texts.notes.push_back(std::move(note));
    texts.notes.emplace_back("Eingebracht sind dabei die besten Grundkurs-Halbjahre, wie „Beste Wertung“ sie wählt.");
    if (plan.openExams > 0)
        texts.notes.emplace_back(
            "Was jede offene Prüfung allein bringen muss, steht hier, sobald alle Halbjahre eingetragen sind.");
    return texts;
}

// Must fall back the same way as plannedForecastNote, which tells the student this very number.
int plannedForecastPoints(const UniformPlan& plan, int ownPoints)
{
    return plan.passWith.value_or(ownPoints);
}

std::string plannedForecastNote(const UniformPlan& plan, int ownPoints)
{
    // Verb and noun both change with the number, so the two sentences are written out whole. Any
    // count but 1 takes the plural, so the caller should have at least one open semester.
    std::string note = plan.openSemesters == 1
                           ? "Noch fehlt die Note eines Halbjahres"
                           : "Noch fehlen die Noten von " + std::to_string(plan.openSemesters) + " Halbjahren";
    note += ", so ist keine zulässige Wertung möglich. ";
    if (plan.passWith)
        note += "Die Prognose nimmt darum in jedem offenen Halbjahr " + pointsText(*plan.passWith) +
                " an: so viele brauchen Sie mindestens zum Bestehen (siehe „Was fehlt noch?“).";
    else
        note += "Bestehen ist auch mit " + pointsDative(kMostPoints) + " " + inEveryOpenCell(plan) +
                " nicht möglich; die Prognose nimmt darum den Schnitt Ihrer Grundkurs-Halbjahre an, " +
                pointsText(ownPoints) + ".";
    // The forecast fills semesters only, so its total and grade are not the plan's.
    if (plan.openExams > 0)
        note += " Gesamt und Note der Prognose zählen die offenen Prüfungen noch mit 0 Punkten.";
    return note;
}
