/*
 * Holds one grade sheet and carries out the web app's edits and queries on it, with core/
 * supplying the rules and file/ the file format. Setters check their index and write straight into
 * the sheet, while queries hand back plain values built from it. Forecasts work on a copy with
 * assumed points, so those points do not enter the sheet. Operations that can be refused report
 * this in their result, whereas an index out of range raises a range error.
 */
#include "web/EngineSheet.h"

#include "core/AssumedPoints.h"
#include "core/BestChoiceOutcome.h"
#include "core/BestCountedChoice.h"
#include "core/ExamTargetTexts.h"
#include "core/ExamTargets.h"
#include "core/GridControlStates.h"
#include "core/KurswahlFromSheet.h"
#include "core/KurswahlPruefen.h"
#include "core/KurswahlUebernehmen.h"
#include "core/PflichtHalbjahre.h"
#include "core/ReportFigures.h"
#include "core/ReportPage.h"
#include "core/RuleMessageFocus.h"
#include "core/RuleMessages.h"
#include "core/SetAllPoints.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "core/UniformPlan.h"
#include "core/VereinfNoteneingabe.h"
#include "file/GradeFile.h"
#include "file/GradeFileRead.h"
#include "web/PlainValues.h"
#include "web/PropertyName.h"

#include <array>
#include <utility>

using emscripten::val;

namespace
{

// Both bounds are allowed values. Semester 4 with bounds 0 and 3 gives "semester 4 is outside 0 to
// 3".
void checkIndex(int value, int first, int last, const char* what)
{
    if (value < first || value > last)
        throwRangeError(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(first) +
                        " to " + std::to_string(last));
}

// Exams count from 1 and the array from 0, so exam 1 is texts[0]. The check against the array's
// own size must come first, because the pointer carries no length. The reference leads into the
// sheet, so assigning to it edits the sheet.
std::string& examText(std::string* texts, int count, int exam)
{
    checkIndex(exam, 1, count, "exam");
    return texts[exam - 1];
}

val refusedWith(const char* storedText)
{
    val value = val::object();
    value.set(key<"ok">(), false);
    value.set(key<"message">(), withoutUnderscores(storedText));
    return value;
}

// Has the same two properties as a refusal, so callers can read ok and message without first
// asking which of the two they got.
val accepted()
{
    val value = val::object();
    value.set(key<"ok">(), true);
    value.set(key<"message">(), std::string());
    return value;
}

} // namespace

EngineSheet::EngineSheet()
{
    resetSheet(m_sheet);
}

EngineSheet::EngineSheet(CNotenblatt sheet) : m_sheet(std::move(sheet)) {}

val EngineSheet::open(const val& bytes)
{
    LoadedGradeFile loaded;
    // The desktop's limit, checked before the bytes are copied into the engine's memory.
    if (bytes["byteLength"].as<double>() > static_cast<double>(kLargestGradeFile)) {
        // Both fields are filled by hand because the loader, which would otherwise report the
        // failure, is not called on this path.
        loaded.failure = LoadFailure::TooLarge;
        loaded.error = kOpenFailedText;
    } else {
        loaded = loadFreshGradeFileBytes(bytesFrom(bytes));
    }
    val value = val::object();
    value.set(key<"ok">(), loaded.ok());
    value.set(key<"error">(), loaded.error);
    value.set(key<"emptyFile">(), loaded.emptyFile);
    val notices = val::array();
    for (std::size_t i = 0; i < loaded.notices.size(); ++i)
        notices.set(i, loaded.notices[i]);
    value.set(key<"notices">(), notices);
    // The loaded sheet is moved into a new object that JavaScript then owns, so loaded.sheet must
    // not be used after this line. A failed load gives null instead of a half-read sheet.
    value.set(key<"sheet">(), loaded.ok() ? val(EngineSheet(std::move(loaded.sheet))) : val::null());
    return value;
}

val EngineSheet::store() const
{
    return bytesValue(storeGradeFile(m_sheet));
}

// The copy is independent: later edits to one sheet do not show in the other, and JavaScript has
// to delete both.
EngineSheet EngineSheet::copy() const
{
    return EngineSheet(m_sheet);
}

val EngineSheet::data() const
{
    return sheetData(m_sheet);
}

// The point and counted setters both reach their cell through here, so the bounds are tested in
// one place before the row and cell are looked up.
CHalbjahr& EngineSheet::cellAt(int row, int q)
{
    checkIndex(row, 0, CNotenblatt::kRows - 1, "row");
    checkIndex(q, 0, CFach::kSemesters - 1, "semester");
    return m_sheet.row(row).cell(q);
}

void EngineSheet::setPoints(int row, int q, const std::string& text)
{
    cellAt(row, q).setPointsText(text);
}

void EngineSheet::setCounted(int row, int q, int counted)
{
    cellAt(row, q).setCounted(counted);
}

void EngineSheet::setWrittenExam(int exam, const std::string& text)
{
    examText(m_sheet.writtenExam.data(), static_cast<int>(m_sheet.writtenExam.size()), exam) = text;
}

void EngineSheet::setOralExam(int exam, const std::string& text)
{
    examText(m_sheet.oralExam.data(), static_cast<int>(m_sheet.oralExam.size()), exam) = text;
}

void EngineSheet::setStudentName(const std::string& text)
{
    m_sheet.studentName = text;
}

void EngineSheet::setClassName(const std::string& text)
{
    m_sheet.className = text;
}

void EngineSheet::setRemarks(const std::string& text)
{
    m_sheet.remarks = text;
}

val EngineSheet::evaluate()
{
    const SheetEvaluation evaluation = evaluateSheet(m_sheet);
    // The verdict is stored before the value is built, because evaluationValue receives the sheet
    // as well. This write is why evaluate() is not const.
    m_sheet.resultText = evaluation.resultText();
    return evaluationValue(m_sheet, evaluation);
}

val EngineSheet::messageFocus(int number) const
{
    // The number comes from JavaScript and is cast to the enum below, which checks nothing itself;
    // valid numbers end one below the count.
    checkIndex(number, 0, kRuleMessageCount - 1, "rule message");
    return focusValue(ruleMessageFocus(m_sheet, static_cast<RuleMessage>(number)));
}

val EngineSheet::controls() const
{
    return controlStatesValue(m_sheet, gridControlStates(m_sheet, GridMode::Selection));
}

// Returns a copy in both cases, so callers may do anything with it. Whatever is not a number, null
// as well as undefined, means the sheet as it stands; a number must lie from 0 to 15.
CNotenblatt EngineSheet::sheetFor(const val& assumedPoints) const
{
    if (!assumedPoints.isNumber())
        return m_sheet;
    const int points = assumedPoints.as<int>();
    checkIndex(points, 0, 15, "assumed points");
    return withAssumedPoints(m_sheet, points);
}

val EngineSheet::forecast() const
{
    val value = val::object();
    value.set(key<"hasOpenSemesters">(), hasOpenSemesters(m_sheet));
    value.set(key<"defaultAssumedPoints">(), defaultAssumedPoints(m_sheet));
    return value;
}

val EngineSheet::bestChoice(const val& assumedPoints) const
{
    val value = bestChoiceValue(m_sheet, bestChoiceOutcome(sheetFor(assumedPoints)));
    // Availability is asked of the real sheet, not of the one with assumed points, and
    // applyBestChoice uses the same test. A forecast can therefore show a choice that cannot be
    // applied yet.
    value.set(key<"available">(), bestChoiceAvailable(m_sheet));
    value.set(key<"heading">(),
              assumedPoints.isNumber()
                  ? "Prognose mit " + std::to_string(assumedPoints.as<int>()) + " Punkten in den offenen Halbjahren"
                  : std::string("Beste Wahl der eingebrachten Grundkurs-Halbjahre"));
    return value;
}

val EngineSheet::applyBestChoice(const val& assumedPoints)
{
    const BestChoiceOutcome outcome = bestChoiceOutcome(sheetFor(assumedPoints));
    val undo = val::array();
    // The choice is applied only if the real sheet allows it, a solution exists and it differs
    // from the present state. Otherwise the sheet stays as it is and undo is an empty array.
    const bool applies = bestChoiceAvailable(m_sheet) && outcome.choice.possible && !outcome.alreadyBest();
    if (applies) {
        int i = 0;
        for (const SemesterCell& cell : outcome.choice.changed) {
            val previous = cellValue(cell);
            // The old counted value is read from the sheet here, before applyCountedChoice
            // overwrites it; after that call the undo list would record the new values.
            previous.set(key<"counted">(), m_sheet.row(cell.row).cell(cell.q).counted());
            undo.set(i++, previous);
        }
        // The target is m_sheet and not the forecast copy, so only the choice is carried over.
        applyCountedChoice(outcome.choice, m_sheet);
    }
    val value = val::object();
    value.set(key<"applied">(), applies);
    value.set(key<"undo">(), undo);
    return value;
}

val EngineSheet::examTargets(const val& assumedPoints) const
{
    const CNotenblatt sheet = sheetFor(assumedPoints);
    // The leading :: is needed because the member function of the same name hides the free
    // function in core/.
    const ExamTargets targets = ::examTargets(sheet);
    return examTargetsValue(targets, examTargetTexts(targets, sheet));
}

val EngineSheet::uniformPlan() const
{
    return uniformPlanValue(::uniformPlan(m_sheet), defaultAssumedPoints(m_sheet));
}

val EngineSheet::readCourseChoice(const val& previous)
{
    // Without a previous choice the reading starts from an empty Kurswahl. With one, whatever
    // readKurswahl does not set keeps its previous value.
    Kurswahl wahl = previous.isUndefined() || previous.isNull() ? Kurswahl{} : kurswahlFrom(previous);
    const std::vector<std::string> notices = readKurswahl(m_sheet, wahl);
    val value = val::object();
    value.set(key<"choice">(), kurswahlValue(wahl));
    val noticeValues = val::array();
    for (std::size_t i = 0; i < notices.size(); ++i)
        noticeValues.set(i, notices[i]);
    value.set(key<"notices">(), noticeValues);
    return value;
}

val EngineSheet::applyCourseChoice(const val& choice)
{
    const Kurswahl wahl = kurswahlFrom(choice);
    const int pflichtAnzahl = PflichtHalbjahreZaehlen(wahl).pflichtAnzahl;
    const KurswahlCheck check = KurswahlPruefen(wahl, pflichtAnzahl);
    val value = checkValue(check, pflichtAnzahl);
    val reminders = val::array();
    // A rejected choice leaves the sheet untouched and the reminders empty; the check's own result
    // is returned either way. When accepted, the courses go into the sheet first, since the exam
    // label and the reminders are worked out from the updated sheet.
    if (check.accepted()) {
        KurswahlUebernehmen(wahl, m_sheet);
        updateFifthExamLabel(m_sheet);
        RuleMessageList raised;
        addSelectionReminders(m_sheet, raised);
        int i = 0;
        for (int number : raised.numbers())
            reminders.set(i++, withoutUnderscores(storedRuleMessage(number)));
    }
    value.set(key<"reminders">(), reminders);
    return value;
}

val EngineSheet::setAllPoints(int points)
{
    return ::setAllPoints(m_sheet, points) ? accepted() : refusedWith(kChooseCoursesFirstText);
}

val EngineSheet::simplifiedEntry() const
{
    // The code in the first row serves as the sign that no courses have been chosen. The entry is
    // added even then, so the result has the same properties in both cases.
    val value = m_sheet.row(0).code() == code::kNB ? refusedWith(kChooseCoursesFirstText) : accepted();
    value.set(key<"entry">(), entryValue(prepareVereinfNoteneingabe(m_sheet)));
    return value;
}

val EngineSheet::applySimplifiedEntry(const val& entry, const val& semesters)
{
    // The flags start at 0, so a value that is not an array selects no semester. An array [true,
    // false, true, false] becomes {1, 0, 1, 0}, that is Q1 and Q3.
    std::array<int, 4> chosen{};
    for (int q = 0; q < 4 && semesters.isArray(); ++q)
        chosen[static_cast<std::size_t>(q)] = semesters[q].as<bool>() ? 1 : 0;
    if (m_sheet.row(0).code() == code::kNB)
        return refusedWith(kChooseCoursesFirstText);
    transferVereinfNoteneingabe(entryFrom(entry), chosen, m_sheet);
    return accepted();
}

val EngineSheet::report(const std::string& title, const std::string& printDate) const
{
    return reportPageValue(reportPage(m_sheet, title, printDate));
}
