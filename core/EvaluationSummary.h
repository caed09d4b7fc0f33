#pragma once

#include "core/GradeFileEvaluation.h"

#include <string>

// The plain output of `zensio --evaluate`: a short German summary of one file for a terminal,
// with the blocks and their minimums, the total, the grade, the verdict and the messages, and
// with --targets a line for each thing that still must come.
std::string evaluationSummary(const GradeFileEvaluation& evaluation);
