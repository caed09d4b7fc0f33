/*
 * Turns the engine's results into JavaScript values, and reads course choices, simplified grade
 * entries and raw bytes back out of JavaScript. Output takes one of two routes. Evaluations,
 * message focuses and report figures are written onto a PlainValueTape, where the write helpers
 * append in order, each begin needs its matching end, and take comes last. The other results are
 * built as val objects directly, with property names cached by key and lists made by arrayOf.
 * Readers start from default-constructed values and overwrite only what the JavaScript object
 * supplies in a usable form, so incomplete input still gives a complete result.
 */
#include "web/PlainValues.h"

#include "core/KurswahlGuidanceTexts.h"
#include "core/ResultColours.h"
#include "core/RuleMessages.h"
#include "core/SubjectCodes.h"
#include "core/UniformPlanTexts.h"
#include "web/PlainValueTape.h"
#include "web/PropertyName.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <emscripten/val.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;

namespace
{

// Converts the items in iteration order and stores them at indices 0, 1, 2 and so on; an empty
// range gives an empty array. The conversion runs before this function returns, so a lambda may
// capture the caller's locals by reference. Calls can be nested, as sheetData does for rows and
// their cells.
template <typename Range, typename Convert> val arrayOf(const Range& items, Convert convert)
{
    val array = val::array();
    int i = 0;
    for (const auto& item : items)
        array.set(i++, convert(item));
    return array;
}

// The copy into a std::string carries its own length, so the view need not end in a zero
// character.
val text(std::string_view value)
{
    return val(std::string(value));
}

val textsOf(const std::vector<std::string>& texts)
{
    return arrayOf(texts, [](const std::string& t) { return val(t); });
}

// One copy through a typed array costs less than a crossing into JavaScript for every number.
template <typename Range> val numbersOf(const Range& numbers)
{
    // The handle to JavaScript's Array is looked up on the first call for each Range type and then
    // kept.
    static const val arrayClass = val::global("Array");
    // The memory view only points at the container's storage, which must therefore be contiguous.
    // Array.from copies the numbers out at once into an ordinary array, so the result no longer
    // depends on the container or on the engine's memory staying where it is.
    return arrayClass.call<val>("from", val(emscripten::typed_memory_view(numbers.size(), numbers.data())));
}

val optionalNumber(const std::optional<int>& value)
{
    // The test asks whether a number is present, not whether it is nonzero: an optional holding 0
    // gives 0, and only an empty one gives null.
    return value ? val(*value) : val::null();
}

// A missing property reads as undefined and so takes the fallback, as does a number or null; an
// empty string is a string and is kept. The object itself must not be null or undefined, because
// JavaScript throws when a property of those is read.
std::string textOf(const val& object, const char* key, const std::string& fallback)
{
    const val field = object[key];
    return field.isString() ? field.as<std::string>() : fallback;
}

// Only undefined and null take the fallback. An explicit false is returned as false even when the
// fallback is true, which lets a caller switch off a flag that is on by default.
bool flagOf(const val& object, const char* key, bool fallback)
{
    const val field = object[key];
    return field.isUndefined() || field.isNull() ? fallback : field.as<bool>();
}

// Black shares the final return with any value outside the enumeration. The results must stay
// string literals, since writeColouredFrames passes them to constantText, which recognises a text
// by its address.
const char* frameName(FrameColour colour)
{
    switch (colour) {
    case FrameColour::Red:
        return "red";
    case FrameColour::Yellow:
        return "yellow";
    case FrameColour::Black:
        break;
    }
    return "black";
}

// These names serve as property names in "shown" and as list entries in "red" and in a focus's
// "fields", so JavaScript can use an entry of either list to look up the shown text. They must
// remain literals because the tape recognises both keys and constant texts by address.
const char* fieldName(ResultField field)
{
    switch (field) {
    case ResultField::ExamBlock:
        return "examBlock";
    case ResultField::LkBlockTotal:
        return "lkBlockTotal";
    case ResultField::GkBlockSum:
        return "gkSum";
    case ResultField::GkCount:
        return "gkCount";
    case ResultField::Total:
        return "total";
    case ResultField::Grade:
        return "grade";
    case ResultField::Verdict:
        break;
    }
    return "verdict";
}

// The reverse of artPf5FromName. A new kind needs a case in both, otherwise it goes out as "none"
// and is lost when the choice is read back.
const char* artPf5Name(ArtPf5 kind)
{
    switch (kind) {
    case ArtPf5::Muendlich:
        return "muendlich";
    case ArtPf5::Praesentation:
        return "praesentation";
    case ArtPf5::BLL:
        return "bll";
    case ArtPf5::None:
        break;
    }
    return "none";
}

// Writes one complete array as the value of the key set just before; an empty list still gives an
// empty array, so the property is present either way.
void writeNumbers(PlainValueTape& tape, const auto& numbers)
{
    tape.beginArray();
    for (int n : numbers)
        tape.integer(n);
    tape.end();
}

// Leaves the cell's object open for further properties; the caller ends it.
void beginCell(PlainValueTape& tape, const SemesterCell& cell)
{
    // writeFocus closes the object straight away, while writeColouredFrames first adds a colour.
    // The names "row" and "q" match those in cellValue, so a cell looks the same whichever route
    // built it.
    tape.beginObject();
    tape.key("row");
    tape.integer(cell.row);
    tape.key("q");
    tape.integer(cell.q);
}

// The grade's text is a parameter so that evaluationValue can format it once and use the same
// string here and in writeShownFields.
void writeFigures(PlainValueTape& tape, const ReportFigures& figures, const std::string& grade)
{
    tape.beginObject();
    tape.key("weightedExam");
    writeNumbers(tape, figures.weightedExam);
    tape.key("examBlock");
    tape.integer(figures.examBlock);
    tape.key("lk");
    writeNumbers(tape, figures.lk);
    tape.key("gkSum");
    tape.integer(figures.gkSum);
    tape.key("total");
    tape.integer(figures.total);
    tape.key("grade");
    tape.number(static_cast<double>(figures.grade));
    tape.key("gradeText");
    // The text differs from sheet to sheet, so it is copied by text. With constantText, a later
    // grade stored at the same address would be taken for the earlier one.
    tape.text(grade);
    tape.end();
}

// Writes all the keys whatever the focus holds, so JavaScript can loop over the lists without
// first testing whether they exist.
void writeFocus(PlainValueTape& tape, const RuleMessageFocus& focus)
{
    tape.beginObject();
    tape.key("cells");
    tape.beginArray();
    for (const SemesterCell& cell : focus.cells) {
        beginCell(tape, cell);
        tape.end();
    }
    tape.end();
    tape.key("exams");
    writeNumbers(tape, focus.exams);
    tape.key("writtenEntries");
    writeNumbers(tape, focus.writtenEntries);
    tape.key("oralEntries");
    writeNumbers(tape, focus.oralEntries);
    tape.key("fields");
    tape.beginArray();
    for (ResultField field : focus.fields)
        tape.constantText(fieldName(field));
    tape.end();
    tape.key("explanation");
    tape.text(focus.explanation);
    tape.end();
}

// The coloured result fields as the form shows them after a tick: the total and the grade only
// for a passed sheet. The texts by field, then the fields shown in red.
void writeShownFields(PlainValueTape& tape, const SheetEvaluation& evaluation, const std::string& grade)
{
    // Opens no object of its own: "shown" and "red" become properties of the object the caller has
    // open, beside "figures" and "messages".
    const ReportFigures& figures = evaluation.figures;
    // Both passes below read this one table, so the red list is decided on exactly the texts that
    // are shown. Its order is also the order of the properties and of the red entries. On a failed
    // sheet the total and the grade are present as empty strings rather than left out.
    const std::pair<ResultField, std::string> fields[] = {
        {ResultField::ExamBlock, std::to_string(figures.examBlock)},
        {ResultField::LkBlockTotal, std::to_string(figures.lk[kLkBlockTotal])},
        {ResultField::GkBlockSum, std::to_string(figures.gkSum)},
        {ResultField::GkCount, std::to_string(evaluation.countedGk)},
        {ResultField::Total, evaluation.passed ? std::to_string(figures.total) : std::string()},
        {ResultField::Grade, evaluation.passed ? grade : std::string()},
        {ResultField::Verdict, evaluation.resultText()},
    };
    tape.key("shown");
    tape.beginObject();
    for (const auto& [field, shown] : fields) {
        tape.key(fieldName(field));
        tape.text(shown);
    }
    tape.end();
    tape.key("red");
    tape.beginArray();
    for (const auto& [field, shown] : fields) {
        // The decision uses the shown text as well as the field, so for a failed sheet the total
        // is judged by its empty text and not by the number in the figures.
        if (showsInRed(field, shown))
            tape.constantText(fieldName(field));
    }
    tape.end();
}

// The messages as the list shows them, made once: the shown text is the same every time.
const std::array<std::string, kRuleMessageCount>& shownRuleMessages()
{
    // Built on the first call and kept until the program ends, with each text at the index of its
    // message number. The strings must never be changed or rebuilt: writeMessages hands their
    // character addresses to constantText, which takes the same address to mean the same text.
    static const std::array<std::string, kRuleMessageCount> texts = [] {
        std::array<std::string, kRuleMessageCount> shown;
        for (int number = 0; number < kRuleMessageCount; ++number)
            shown[static_cast<std::size_t>(number)] = withoutUnderscores(storedRuleMessage(number));
        return shown;
    }();
    return texts;
}

// The list shows the texts of the raised messages sorted, so each text is found among those of
// the raised numbers; searching all nineteen stored texts for every message costs more.
void writeMessages(PlainValueTape& tape, const CNotenblatt& sheet, const SheetEvaluation& evaluation)
{
    const auto& texts = shownRuleMessages();
    tape.beginArray();
    for (const std::string& shown : evaluation.messages) {
        // Finds the number behind a text by comparing the text with the stored one for each raised
        // number. Those numbers index the table unchecked, so they must lie between 0 and
        // kRuleMessageCount - 1. If two raised numbers had the same text, the one earlier in
        // raised would be used.
        const auto found = std::find_if(evaluation.raised.begin(), evaluation.raised.end(),
                                        [&](int number) { return texts[static_cast<std::size_t>(number)] == shown; });
        tape.beginObject();
        tape.key("text");
        // A text that matches no raised number is still listed, with number -1 and a default
        // focus. It is written by value because its characters belong to this evaluation and have
        // no lasting address.
        if (found == evaluation.raised.end()) {
            tape.text(shown);
            tape.key("number");
            tape.integer(-1);
        } else {
            // Takes the string from the table and not the equal one in the evaluation, because
            // only the table's characters keep their address between calls.
            tape.constantText(texts[static_cast<std::size_t>(*found)].c_str());
            tape.key("number");
            tape.integer(*found);
        }
        tape.key("focus");
        writeFocus(tape, found == evaluation.raised.end() ? RuleMessageFocus{}
                                                          : ruleMessageFocus(sheet, static_cast<RuleMessage>(*found)));
        tape.end();
    }
    tape.end();
}

// Only the frames that are not black, which on most sheets are few.
void writeColouredFrames(PlainValueTape& tape, const SheetEvaluation& evaluation)
{
    // The entries come row by row and by semester within a row, each with its own position, since
    // the skipped black frames mean that an index in this list says nothing about the cell. With
    // no coloured frame the array is empty.
    tape.beginArray();
    for (int row = 0; row < CNotenblatt::kRows; ++row) {
        for (int q = 0; q < CFach::kSemesters; ++q) {
            const FrameColour colour = evaluation.frames[static_cast<std::size_t>(row)][static_cast<std::size_t>(q)];
            if (colour == FrameColour::Black)
                continue;
            beginCell(tape, {row, q});
            tape.key("colour");
            tape.constantText(frameName(colour));
            tape.end();
        }
    }
    tape.end();
}

val figuresValue(const ReportFigures& figures)
{
    // Uses the same writer as the evaluation, so the figures on a report page have the same shape
    // as those of a sheet.
    PlainValueTape tape;
    writeFigures(tape, figures, gradeText(figures.grade));
    return tape.take();
}

val outlookValue(const CompletionOutlook& outlook)
{
    val value = val::object();
    // The cast makes the count an ordinary JavaScript number whatever its integer type; whole
    // numbers stay exact up to 2 to the power of 53.
    value.set(key<"completions">(), static_cast<double>(outlook.completions));
    value.set(key<"accepted">(), static_cast<double>(outlook.accepted));
    value.set(key<"possible">(), outlook.possible());
    value.set(key<"refusingRule">(), courseRuleNumber(outlook.refusingRule));
    value.set(key<"refusal">(), refusalText(outlook));
    value.set(key<"line">(), outlookLine(outlook));
    return value;
}

val optionalOutlook(const std::optional<CompletionOutlook>& outlook)
{
    // Null tells JavaScript that there is no outlook at all, which differs from an outlook whose
    // "possible" is false.
    return outlook ? outlookValue(*outlook) : val::null();
}

val entriesValue(const std::vector<EntryOutlook>& entries)
{
    return arrayOf(entries, [](const EntryOutlook& entry) {
        val value = val::object();
        value.set(key<"code">(), entry.code);
        value.set(key<"outlook">(), outlookValue(entry.outlook));
        return value;
    });
}

val rectValue(const ReportRect& rect)
{
    val value = val::object();
    value.set(key<"x">(), rect.x);
    value.set(key<"y">(), rect.y);
    value.set(key<"width">(), rect.width);
    value.set(key<"height">(), rect.height);
    return value;
}

// Starts from the plain cell of cellValue and adds the name, for which the sheet is needed. Each
// call of cellValue makes a new object, so the addition affects no other cell.
val namedCells(const CNotenblatt& sheet, const std::vector<SemesterCell>& cells)
{
    return arrayOf(cells, [&sheet](const SemesterCell& cell) {
        val value = cellValue(cell);
        value.set(key<"name">(), cellName(sheet, cell));
        return value;
    });
}

// The lines under the heading of the best-choice dialog.
std::vector<std::string> bestChoiceSummary(const BestChoiceOutcome& outcome)
{
    // Must be tested first, because the comparisons below are only used for a choice that is
    // possible. The result is the general sentence followed by one dashed line per unmet rule, so
    // two unmet rules give three lines.
    if (!outcome.choice.possible) {
        std::vector<std::string> lines{kNothingAdmissibleText};
        for (const std::string& rule : unmetRuleTexts(outcome.choice))
            lines.push_back("– " + rule);
        return lines;
    }
    // From here on the summary is a single line, either that the present choice is already the
    // best or what the better one gains.
    if (outcome.alreadyBest())
        return {kAlreadyBestText};
    return {gainText(outcome)};
}

} // namespace

val cellValue(const SemesterCell& cell)
{
    val value = val::object();
    value.set(key<"row">(), cell.row);
    value.set(key<"q">(), cell.q);
    return value;
}

// Gives a snapshot: the objects and arrays are new on each call, so changing them in JavaScript
// does not change the sheet.
val sheetData(const CNotenblatt& sheet)
{
    val value = val::object();
    value.set(key<"rows">(), arrayOf(sheet.rows, [](const CFach& row) {
                  val rowValue = val::object();
                  rowValue.set(key<"code">(), row.code());
                  rowValue.set(key<"lkFlag">(), row.lkFlag());
                  rowValue.set(key<"examForm">(), row.examForm());
                  rowValue.set(key<"cells">(), arrayOf(row.cells(), [](const CHalbjahr& cell) {
                                   val cellData = val::object();
                                   // A cell carries its points twice, as the text it holds and as
                                   // the result of readPoints, so JavaScript need not interpret
                                   // the text itself.
                                   cellData.set(key<"points">(), cell.pointsText());
                                   cellData.set(key<"value">(), cell.readPoints());
                                   cellData.set(key<"offered">(), cell.offered());
                                   cellData.set(key<"counted">(), cell.counted());
                                   cellData.set(key<"mandatory">(), cell.mandatory());
                                   return cellData;
                               }));
                  return rowValue;
              }));
    value.set(key<"writtenExams">(), arrayOf(sheet.writtenExam, [](const std::string& t) { return val(t); }));
    value.set(key<"oralExams">(), arrayOf(sheet.oralExam, [](const std::string& t) { return val(t); }));
    value.set(key<"fifthExamLabel">(), sheet.fifthExamLabel);
    value.set(key<"studentName">(), sheet.studentName);
    value.set(key<"className">(), sheet.className);
    value.set(key<"remarks">(), sheet.remarks);
    value.set(key<"admissionText">(), sheet.admissionText);
    value.set(key<"resultText">(), sheet.resultText);
    value.set(key<"coursesUnlocked">(), sheet.coursesUnlocked);
    return value;
}

val evaluationValue(const CNotenblatt& sheet, const SheetEvaluation& evaluation)
{
    PlainValueTape tape;
    tape.beginObject();
    tape.key("passed");
    tape.boolean(evaluation.passed);
    tape.key("resultText");
    // Goes by address, so resultText must return characters that stay in place and never change.
    tape.constantText(evaluation.resultText());
    tape.key("countedGk");
    tape.integer(evaluation.countedGk);
    tape.key("figures");
    // Formatted once and passed to both writers, so "gradeText" in the figures and "grade" among
    // the shown fields cannot differ on a passed sheet.
    const std::string grade = gradeText(evaluation.figures.grade);
    writeFigures(tape, evaluation.figures, grade);
    // No key comes before this call because it writes its own two keys into the object opened
    // above.
    writeShownFields(tape, evaluation, grade);
    tape.key("messages");
    writeMessages(tape, sheet, evaluation);
    tape.key("frames");
    writeColouredFrames(tape, evaluation);
    tape.end();
    return tape.take();
}

// Gives the same shape as the "focus" of a message in evaluationValue, since both come from
// writeFocus.
val focusValue(const RuleMessageFocus& focus)
{
    PlainValueTape tape;
    writeFocus(tape, focus);
    return tape.take();
}

val controlStatesValue(const CNotenblatt& sheet, const GridControlStates& states)
{
    val value = val::object();
    // The states carry no row or semester number; their place in the outer and inner array is the
    // only link to a cell, so the order must be kept.
    value.set(key<"rows">(), arrayOf(states, [](const auto& row) {
                  return arrayOf(row, [](const CellControlState& state) {
                      val cell = val::object();
                      cell.set(key<"listEnabled">(), state.listEnabled);
                      cell.set(key<"listVisible">(), state.listVisible);
                      cell.set(key<"boxEnabled">(), state.boxEnabled);
                      cell.set(key<"boxVisible">(), state.boxVisible);
                      return cell;
                  });
              }));
    const int sport = sheet.rowOf(code::kSport);
    // Any row number from kGridRows upwards becomes -1, which tells JavaScript that the grid has
    // no such row; kGridRows - 1 is the last one passed on.
    value.set(key<"attestRow">(), sport < kGridRows ? sport : -1);
    return value;
}

// The property names must match those read by kurswahlFrom. A name changed on one side only raises
// no error there, because the reader then quietly takes the default.
val kurswahlValue(const Kurswahl& wahl)
{
    val value = val::object();
    value.set(key<"lk1">(), wahl.lk1);
    value.set(key<"lk2">(), wahl.lk2);
    value.set(key<"pf3">(), wahl.pf3);
    value.set(key<"pf4">(), wahl.pf4);
    value.set(key<"pf5">(), wahl.pf5);
    value.set(key<"artPf5">(), text(artPf5Name(wahl.artPf5)));
    value.set(key<"religion">(), wahl.religion);
    value.set(key<"ethik">(), wahl.ethik);
    value.set(key<"franzBelegt">(), wahl.franzBelegt);
    value.set(key<"franzFreiwillig">(), wahl.franzFreiwillig);
    value.set(key<"physik">(), wahl.physik);
    return value;
}

Kurswahl kurswahlFrom(const val& value)
{
    // Supplies the defaults, so a missing property ends up as it would in a new Kurswahl. Whether
    // the subjects go together is not checked here.
    const Kurswahl fresh;
    Kurswahl wahl;
    wahl.lk1 = textOf(value, "lk1", fresh.lk1);
    wahl.lk2 = textOf(value, "lk2", fresh.lk2);
    wahl.pf3 = textOf(value, "pf3", fresh.pf3);
    wahl.pf4 = textOf(value, "pf4", fresh.pf4);
    wahl.pf5 = textOf(value, "pf5", fresh.pf5);
    // Here the fallback is the name "none" and not the value in fresh, and an unknown name leads
    // to None as well.
    wahl.artPf5 = artPf5FromName(textOf(value, "artPf5", "none"));
    wahl.religion = flagOf(value, "religion", fresh.religion);
    wahl.ethik = flagOf(value, "ethik", fresh.ethik);
    wahl.franzBelegt = flagOf(value, "franzBelegt", fresh.franzBelegt);
    wahl.franzFreiwillig = flagOf(value, "franzFreiwillig", fresh.franzFreiwillig);
    wahl.physik = flagOf(value, "physik", fresh.physik);
    return wahl;
}

// The comparison is exact and case-sensitive: "bll" gives BLL, while "BLL" or an empty string
// gives None.
ArtPf5 artPf5FromName(const std::string& name)
{
    if (name == "muendlich")
        return ArtPf5::Muendlich;
    if (name == "praesentation")
        return ArtPf5::Praesentation;
    if (name == "bll")
        return ArtPf5::BLL;
    return ArtPf5::None;
}

val offeredValue(const OfferedSubjects& offered)
{
    val value = val::object();
    value.set(key<"lk1">(), textsOf(offered.lk1));
    value.set(key<"lk2">(), textsOf(offered.lk2));
    value.set(key<"pf3">(), textsOf(offered.pf3));
    value.set(key<"pf4">(), textsOf(offered.pf4));
    value.set(key<"pf5">(), textsOf(offered.pf5));
    return value;
}

val guidanceValue(const KurswahlGuidance& guidance)
{
    val value = val::object();
    value.set(key<"choice">(), outlookValue(guidance.choice));
    // The open fields go out as names in the order of the guidance, so JavaScript does not depend
    // on the numbering of the enumeration.
    value.set(key<"stillToChoose">(),
              arrayOf(guidance.stillToChoose, [](OpenField field) { return text(openFieldName(field)); }));
    value.set(key<"stillToChooseLine">(), stillToChooseLine(guidance));
    val lists = val::object();
    lists.set(key<"lk1">(), entriesValue(guidance.lk1));
    lists.set(key<"lk2">(), entriesValue(guidance.lk2));
    lists.set(key<"pf3">(), entriesValue(guidance.pf3));
    lists.set(key<"pf4">(), entriesValue(guidance.pf4));
    lists.set(key<"pf5">(), entriesValue(guidance.pf5));
    value.set(key<"lists">(), lists);
    val buttons = val::object();
    // The first four buttons may have no outlook and are then null; the remaining ones always
    // carry an outlook object.
    buttons.set(key<"religion">(), optionalOutlook(guidance.religion));
    buttons.set(key<"ethik">(), optionalOutlook(guidance.ethik));
    buttons.set(key<"franzBelegt">(), optionalOutlook(guidance.franzBelegt));
    buttons.set(key<"franzFreiwillig">(), optionalOutlook(guidance.franzFreiwillig));
    buttons.set(key<"physik">(), outlookValue(guidance.physik));
    buttons.set(key<"biologie">(), outlookValue(guidance.biologie));
    buttons.set(key<"muendlich">(), outlookValue(guidance.muendlich));
    buttons.set(key<"praesentation">(), outlookValue(guidance.praesentation));
    buttons.set(key<"bll">(), outlookValue(guidance.bll));
    value.set(key<"buttons">(), buttons);
    return value;
}

val checkValue(const KurswahlCheck& check, int pflichtAnzahl)
{
    val value = val::object();
    value.set(key<"accepted">(), check.accepted());
    value.set(key<"rule">(), courseRuleNumber(check.rule));
    // Empty for an accepted choice, so the text can be shown without testing "accepted" first. The
    // notices below are passed on in either case.
    value.set(key<"message">(), check.accepted() ? std::string() : check.shownMessage());
    value.set(key<"notices">(), textsOf(check.notices));
    value.set(key<"mandatoryCount">(), pflichtAnzahl);
    return value;
}

val pflichtValue(const PflichtHalbjahre& count)
{
    val value = val::object();
    value.set(key<"count">(), count.pflichtAnzahl);
    value.set(key<"possible">(), count.kombinationMoeglich);
    value.set(key<"rows">(), arrayOf(count.arbeitszeilen, [](const CFach& row) {
                  val rowValue = val::object();
                  rowValue.set(key<"code">(), row.code());
                  rowValue.set(key<"cells">(), arrayOf(row.cells(), [](const CHalbjahr& cell) {
                                   // Inside this lambda the local name hides the function
                                   // cellValue, so that function cannot be called here.
                                   val cellValue = val::object();
                                   cellValue.set(key<"mandatory">(), cell.mandatory());
                                   cellValue.set(key<"counted">(), cell.counted());
                                   return cellValue;
                               }));
                  return rowValue;
              }));
    return value;
}

val bestChoiceValue(const CNotenblatt& sheet, const BestChoiceOutcome& outcome)
{
    val value = val::object();
    value.set(key<"possible">(), outcome.choice.possible);
    value.set(key<"alreadyBest">(), outcome.alreadyBest());
    value.set(key<"better">(), outcome.better());
    value.set(key<"gain">(), outcome.gain());
    value.set(key<"gkSumBefore">(), outcome.gkSumBefore);
    value.set(key<"totalBefore">(), outcome.totalBefore);
    // The grades before and after go out as text already formatted by gradeWithComma, unlike the
    // sums and totals, which remain numbers for calculating.
    value.set(key<"gradeBefore">(), gradeWithComma(outcome.gradeBefore));
    value.set(key<"gkSumAfter">(), outcome.gkSumAfter);
    value.set(key<"totalAfter">(), outcome.totalAfter);
    value.set(key<"gradeAfter">(), gradeWithComma(outcome.gradeAfter));
    value.set(key<"summary">(), textsOf(bestChoiceSummary(outcome)));
    // The property is present even without a better choice, as an empty string.
    value.set(key<"hint">(), outcome.better() ? betterChoiceHint(outcome) : std::string());
    value.set(key<"ticked">(), namedCells(sheet, ticksAdded(outcome.choice)));
    value.set(key<"unticked">(), namedCells(sheet, ticksRemoved(outcome.choice)));
    return value;
}

namespace
{

// Shared by examTargetsValue and uniformPlanValue, so one piece of JavaScript can show the
// sentences and the table of either; a change to the shape affects both.
val targetTextsValue(const ExamTargetTexts& texts)
{
    val sentences = val::object();
    sentences.set(key<"lead">(), textsOf(texts.lead));
    sentences.set(key<"gradeHeader">(), text(kTargetGradeHeader));
    sentences.set(key<"pointsHeader">(), texts.pointsHeader);
    sentences.set(key<"rows">(), arrayOf(texts.rows, [](const ExamTargetRow& row) {
                      val rowValue = val::object();
                      rowValue.set(key<"grade">(), row.grade);
                      rowValue.set(key<"points">(), row.points);
                      return rowValue;
                  }));
    sentences.set(key<"notes">(), textsOf(texts.notes));
    return sentences;
}

val uniformTargetsValue(const std::vector<UniformTarget>& uniform)
{
    return arrayOf(uniform, [](const UniformTarget& target) {
        val value = val::object();
        value.set(key<"grade">(), target.grade);
        // Null here means that the target holds no points for this grade; 0 would be a real number
        // of points.
        value.set(key<"points">(), optionalNumber(target.points));
        return value;
    });
}

} // namespace

val examTargetsValue(const ExamTargets& targets, const ExamTargetTexts& texts)
{
    val value = val::object();
    value.set(key<"open">(), numbersOf(targets.open));
    value.set(key<"passed">(), targets.passed);
    value.set(key<"grade">(), targets.grade);
    value.set(key<"toNextGrade">(), optionalNumber(targets.toNextGrade));
    value.set(key<"uniform">(), uniformTargetsValue(targets.uniform));
    value.set(key<"oral">(), arrayOf(targets.oral, [](const OralTarget& target) {
                  val oral = val::object();
                  oral.set(key<"exam">(), target.exam);
                  oral.set(key<"pass">(), optionalNumber(target.pass));
                  oral.set(key<"nextGrade">(), optionalNumber(target.nextGrade));
                  return oral;
              }));
    value.set(key<"passingPossible">(), targets.passingPossible);
    value.set(key<"blockingRule">(), targets.blockingRule);
    value.set(key<"texts">(), targetTextsValue(texts));
    return value;
}

val uniformPlanValue(const UniformPlan& plan, int ownPoints)
{
    val value = val::object();
    value.set(key<"openSemesters">(), plan.openSemesters);
    value.set(key<"openExams">(), plan.openExams);
    value.set(key<"uniform">(), uniformTargetsValue(plan.uniform));
    value.set(key<"passWith">(), optionalNumber(plan.passWith));
    value.set(key<"blockingRule">(), plan.blockingRule);
    // The student's own points affect only this line; the other values depend on the plan alone.
    value.set(key<"line">(), openCellsLine(plan, ownPoints));
    value.set(key<"summary">(), textsOf(planSummaryLines(plan)));
    value.set(key<"texts">(), targetTextsValue(planTargetTexts(plan)));
    return value;
}

val entryValue(const VereinfNoteneingabe& entry)
{
    val value = val::object();
    value.set(key<"columns">(), arrayOf(entry.columns, [](const CNotenSpalte& column) {
                  val columnValue = val::object();
                  columnValue.set(key<"code">(), column.code);
                  columnValue.set(key<"entries">(),
                                  arrayOf(column.entries, [](const std::string& t) { return val(t); }));
                  return columnValue;
              }));
    value.set(key<"showPhysics">(), entry.showPhysics);
    // Which additional fields are shown follows from the code in the second column, index 1. The
    // result is derived anew on each call, and entryFrom does not read it back.
    const AdditionalColumnFields shown = additionalColumnFields(entry.columns[1].code);
    val additional = val::object();
    additional.set(key<"q2">(), shown.q2);
    additional.set(key<"q3">(), shown.q3);
    additional.set(key<"q4">(), shown.q4);
    value.set(key<"additionalFields">(), additional);
    return value;
}

// Starts from a default entry and replaces only what the JavaScript value provides, so the result
// has its full set of columns and entries whatever was passed.
VereinfNoteneingabe entryFrom(const val& value)
{
    VereinfNoteneingabe entry;
    entry.showPhysics = flagOf(value, "showPhysics", entry.showPhysics);
    const val columns = value["columns"];
    // Without an array of columns the entry keeps its default columns, but the showPhysics read
    // above still counts.
    if (!columns.isArray())
        return entry;
    // Taking the smaller count keeps the index inside entry.columns: surplus columns are ignored,
    // and those not supplied keep their defaults. An array with one column fills index 0 only.
    const int count = std::min(columns["length"].as<int>(), VereinfNoteneingabe::kColumns);
    for (int c = 0; c < count; ++c) {
        CNotenSpalte& column = entry.columns[static_cast<std::size_t>(c)];
        const val columnValue = columns[c];
        column.code = textOf(columnValue, "code", column.code);
        const val entries = columnValue["entries"];
        // The array test stands in the loop condition, so entries of another type skip the loop
        // and leave the column's texts alone.
        for (int q = 0; q < 4 && entries.isArray(); ++q) {
            std::string& field = column.entries[static_cast<std::size_t>(q)];
            const val shown = entries[q];
            // Reading past the end of a JavaScript array gives undefined, which is no string, so
            // the old text stays. For example, ["12", "08"] sets the entries 0 and 1 and leaves 2
            // and 3 unchanged.
            field = shown.isString() ? shown.as<std::string>() : field;
        }
    }
    return entry;
}

val reportPageValue(const ReportPage& page)
{
    val value = val::object();
    value.set(key<"title">(), page.title);
    value.set(key<"studentName">(), page.studentName);
    value.set(key<"footerText">(), page.footerText);
    value.set(key<"pageNumber">(), page.pageNumber);
    // A constant rather than part of the page, so it is the same on each page.
    value.set(key<"headerNameRight">(), kHeaderNameRight);
    value.set(key<"lines">(), arrayOf(page.lines, [](const ReportLine& line) {
                  val lineValue = val::object();
                  lineValue.set(key<"text">(), line.text);
                  lineValue.set(key<"baseX">(), line.baseX);
                  lineValue.set(key<"baseY">(), line.baseY);
                  lineValue.set(key<"expandTabs">(), line.expandTabs);
                  return lineValue;
              }));
    value.set(key<"ruleBaseYs">(), numbersOf(page.ruleBaseYs));
    value.set(key<"logo">(), rectValue(page.logo));
    value.set(key<"logoSource">(), rectValue(page.logoSource));
    value.set(key<"figures">(), figuresValue(page.figures));
    return value;
}

val bytesValue(std::string_view bytes)
{
    // The element type decides the kind of JavaScript array: unsigned char gives a Uint8Array,
    // while plain char would give signed numbers.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The view only looks into the engine's memory. Calling slice copies the bytes into an array
    // with its own buffer, so the result remains valid after the source is freed or the memory
    // grows.
    return val(emscripten::typed_memory_view(bytes.size(), data)).call<val>("slice");
}

std::string bytesFrom(const val& value)
{
    // Wrapping the value lets an ArrayBuffer and a Uint8Array be handled alike, since only the
    // wrapped array has both a length and elements that set can copy.
    const val array = val::global("Uint8Array").new_(value);
    // The string gets its full size before the view below is made. Allocating can make the
    // engine's memory grow, which would leave an earlier view detached.
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // JavaScript writes straight into the string's storage through the view. With a length of 0
    // nothing is copied and the string stays empty.
    val(emscripten::typed_memory_view(bytes.size(), data)).call<void>("set", array);
    return bytes;
}

void throwRangeError(const std::string& what)
{
    val::global("RangeError").new_(what).throw_();
    // Makes sure that the function does not return even if throw_ did, as its [[noreturn]]
    // declaration promises.
    std::abort();
}
