#pragma once

#include "core/GradeFileEvaluation.h"

#include <string>

// One line of `zensio --evaluate --json`, without the line break: the keys file, ok, notices,
// weightedExam, examBlock, lk, gkCount, gkSum, total, grade, passed, resultText, messages and,
// when computed, targets and best in this order, or file, ok (false) and error for a file that
// could not be read.
std::string evaluationJson(const GradeFileEvaluation& evaluation);
