/*
 * Turns one evaluation record into a single JSON object, written straight into one growing string.
 * The helpers append to that string and build no tree, so the order of calls is the order of the
 * keys, and a function that opens a brace also has to close it. evaluationJson drives the rest: a
 * record that could not be read ends after its error, a readable one goes on through its figures
 * to the optional targets and best blocks.
 */
#include "core/EvaluationJson.h"

#include "core/TextEncoding.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace
{

// Works byte by byte on the text that validUtf8 returns. The bytes of a multi-byte character match
// none of the cases and go out unchanged, so umlauts stay readable instead of becoming escapes.
void appendString(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : validUtf8(text)) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: the first byte of "ü", 0xC3, would be
            // negative there, compare below 0x20 and be escaped as a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// The item writer is called as appendItem(out, item), so the helpers with that signature can be
// passed directly. An empty range gives "[]".
template <typename Range, typename AppendItem>
void appendArray(std::string& out, const Range& items, AppendItem appendItem)
{
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ", ";
        first = false;
        appendItem(out, item);
    }
    out += ']';
}

void appendNumber(std::string& out, int value)
{
    out += std::to_string(value);
}

void appendText(std::string& out, const std::string& text)
{
    appendString(out, text);
}

// Starts with a comma, so it fits only after an earlier member of the same object. The key is
// written without escaping and must be a plain literal.
void appendKey(std::string& out, const char* key)
{
    out += ", \"";
    out += key;
    out += "\": ";
}

// Opens the object as well; the caller writes the closing brace.
void appendFirstKey(std::string& out, const char* key)
{
    out += "{\"";
    out += key;
    out += "\": ";
}

// A missing value is written as null, so the key stays in the object.
void appendOptional(std::string& out, const std::optional<int>& value)
{
    if (value)
        appendNumber(out, *value);
    else
        out += "null";
}

// The grade goes out as a string, "2.3" for 23 tenths, while the points are a number or null.
void appendUniformTarget(std::string& out, const UniformTarget& target)
{
    appendFirstKey(out, "grade");
    appendString(out, gradeTenthsText(target.grade, '.'));
    appendKey(out, "points");
    appendOptional(out, target.points);
    out += '}';
}

// At least one of the two values is null for targets from oralTargets: it fills pass for a failing
// sheet and nextGrade for a passing one.
void appendOralTarget(std::string& out, const OralTarget& target)
{
    appendFirstKey(out, "exam");
    appendNumber(out, target.exam);
    appendKey(out, "pass");
    appendOptional(out, target.pass);
    appendKey(out, "nextGrade");
    appendOptional(out, target.nextGrade);
    out += '}';
}

void appendPlan(std::string& out, const UniformPlan& plan)
{
    appendFirstKey(out, "openSemesters");
    appendNumber(out, plan.openSemesters);
    appendKey(out, "openExams");
    appendNumber(out, plan.openExams);
    appendKey(out, "uniform");
    appendArray(out, plan.uniform, appendUniformTarget);
    appendKey(out, "passWith");
    appendOptional(out, plan.passWith);
    out += '}';
}

// "open" holds the number of open exams, not their list. The plan is nested here, so it has to be
// appended before the closing brace.
void appendTargets(std::string& out, const ExamTargets& targets, const std::optional<UniformPlan>& plan)
{
    appendFirstKey(out, "open");
    appendNumber(out, static_cast<int>(targets.open.size()));
    appendKey(out, "toNextGrade");
    appendOptional(out, targets.toNextGrade);
    appendKey(out, "uniform");
    appendArray(out, targets.uniform, appendUniformTarget);
    appendKey(out, "oral");
    appendArray(out, targets.oral, appendOralTarget);
    if (plan) {
        appendKey(out, "plan");
        appendPlan(out, *plan);
    }
    out += '}';
}

// A cell is a pair of row and semester as stored, without an offset: row 3 with q 1 gives [3, 1].
void appendCell(std::string& out, const SemesterCell& cell)
{
    out += '[' + std::to_string(cell.row) + ", " + std::to_string(cell.q) + ']';
}

void appendBool(std::string& out, bool value)
{
    out += value ? "true" : "false";
}

void appendBest(std::string& out, const BestChoiceEvaluation& best)
{
    out += "{\"possible\": ";
    appendBool(out, best.possible);
    // Without a possible choice the figures are left out altogether and the reasons take their
    // place, so a reader has to look at "possible" first.
    if (!best.possible) {
        appendKey(out, "unmet");
        appendArray(out, best.unmet, appendText);
        out += '}';
        return;
    }
    appendKey(out, "gkSum");
    appendNumber(out, best.gkSum);
    appendKey(out, "gkCount");
    appendNumber(out, best.gkCount);
    appendKey(out, "total");
    appendNumber(out, best.total);
    appendKey(out, "grade");
    appendString(out, best.grade);
    appendKey(out, "passed");
    appendBool(out, best.passed);
    appendKey(out, "counted");
    appendArray(out, best.counted, appendCell);
    appendKey(out, "changed");
    appendArray(out, best.changed, appendCell);
    out += '}';
}

} // namespace

std::string evaluationJson(const GradeFileEvaluation& e)
{
    std::string out = "{\"file\": ";
    appendString(out, e.path);
    appendKey(out, "ok");
    out += e.readable ? "true" : "false";
    if (!e.readable) {
        appendKey(out, "error");
        appendString(out, e.error);
        out += '}';
        return out;
    }
    appendKey(out, "notices");
    appendArray(out, e.notices, appendText);
    appendKey(out, "weightedExam");
    appendArray(out, e.weightedExam, appendNumber);
    appendKey(out, "examBlock");
    appendNumber(out, e.examBlock);
    appendKey(out, "lk");
    // The position carries the meaning here, so the order of the sums must not change.
    appendArray(out, e.lk, appendNumber);
    appendKey(out, "gkCount");
    appendNumber(out, e.gkCount);
    appendKey(out, "gkSum");
    appendNumber(out, e.gkSum);
    appendKey(out, "total");
    appendNumber(out, e.total);
    appendKey(out, "grade");
    appendString(out, e.grade);
    appendKey(out, "passed");
    out += e.passed ? "true" : "false";
    appendKey(out, "resultText");
    appendString(out, e.resultText);
    appendKey(out, "messages");
    appendArray(out, e.messages, appendText);
    // The plan travels with the targets: without targets it is not written, even if it was
    // computed. Both blocks are left out when absent, unlike single optional numbers, which become
    // null.
    if (e.targets) {
        appendKey(out, "targets");
        appendTargets(out, *e.targets, e.plan);
    }
    if (e.best) {
        appendKey(out, "best");
        appendBest(out, *e.best);
    }
    out += '}';
    return out;
}
