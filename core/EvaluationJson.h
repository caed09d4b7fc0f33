#pragma once

#include "core/GradeFileEvaluation.h"

#include <string>

// One line of `zensio --evaluate --json`, without the line break: the keys file, ok, notices,
// weightedExam, examBlock, lk, gkCount, gkSum, total, grade, passed, resultText, messages and,
// when computed, targets and best in this order, or file, ok (false) and error for a file that
// could not be read. "file" is the record's path, "ok" whether it was readable, "lk" the LK
// block's sums; the other keys are named as the record's figures. The plan, when computed, is the
// last key of targets.
std::string evaluationJson(const GradeFileEvaluation& evaluation);
