#pragma once

#include "core/EvaluateOptions.h"
#include "core/GradeFileEvaluation.h"

#include <string>
#include <string_view>

// One grade file loaded into a fresh, reset sheet by the one load routine and evaluated as one
// tick does, with the exam targets and the best choice when the options ask for them: the one
// place where the record of an evaluated file is filled. path names the file in the record; the
// bytes variant reads nothing from disk.
GradeFileEvaluation evaluateGradeFile(const std::string& path, const EvaluateOptions& options = {});
GradeFileEvaluation evaluateGradeFileBytes(const std::string& path, std::string_view bytes,
                                           const EvaluateOptions& options = {});
