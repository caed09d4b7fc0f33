#pragma once

#include "core/BestChoiceOutcome.h"
#include "core/ExamTargetTexts.h"
#include "core/ExamTargets.h"
#include "core/GridControlStates.h"
#include "core/Kurswahl.h"
#include "core/KurswahlGuidance.h"
#include "core/KurswahlLists.h"
#include "core/KurswahlPruefen.h"
#include "core/Notenblatt.h"
#include "core/PflichtHalbjahre.h"
#include "core/ReportPage.h"
#include "core/RuleMessageFocus.h"
#include "core/SheetEvaluation.h"
#include "core/SubjectCatalogue.h"
#include "core/UniformPlan.h"
#include "core/VereinfNoteneingabe.h"

#include <emscripten/val.h>
#include <string>
#include <string_view>

// The engine's values as plain JavaScript values (objects, arrays, strings, numbers, booleans)
// and back. Only conversion: every decision stays in core/. The shapes are declared in
// web/zensio-engine.d.mts.

emscripten::val sheetData(const CNotenblatt& sheet);
emscripten::val evaluationValue(const CNotenblatt& sheet, const SheetEvaluation& evaluation);
emscripten::val focusValue(const RuleMessageFocus& focus);
emscripten::val controlStatesValue(const CNotenblatt& sheet, const GridControlStates& states);

emscripten::val kurswahlValue(const Kurswahl& wahl);
Kurswahl kurswahlFrom(const emscripten::val& value);
// "none", "muendlich", "praesentation" or "bll"; none for any other name.
ArtPf5 artPf5FromName(const std::string& name);
emscripten::val offeredValue(const OfferedSubjects& offered);
emscripten::val guidanceValue(const KurswahlGuidance& guidance);
emscripten::val checkValue(const KurswahlCheck& check, int pflichtAnzahl);
emscripten::val pflichtValue(const PflichtHalbjahre& count);

emscripten::val bestChoiceValue(const CNotenblatt& sheet, const BestChoiceOutcome& outcome);
emscripten::val examTargetsValue(const ExamTargets& targets, const ExamTargetTexts& texts);
// The plan for open semesters and exams, with the form's line for the student's own points.
emscripten::val uniformPlanValue(const UniformPlan& plan, int ownPoints);
emscripten::val entryValue(const VereinfNoteneingabe& entry);
VereinfNoteneingabe entryFrom(const emscripten::val& value);
emscripten::val reportPageValue(const ReportPage& page);

emscripten::val cellValue(const SemesterCell& cell);
// A copy of the bytes as a Uint8Array, and the bytes of a Uint8Array or ArrayBuffer.
emscripten::val bytesValue(std::string_view bytes);
std::string bytesFrom(const emscripten::val& value);
// Throws a JavaScript RangeError: a caller's index outside the sheet is a programming error.
[[noreturn]] void throwRangeError(const std::string& what);
