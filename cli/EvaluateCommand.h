#pragma once

#include "cli/EvaluateOptions.h"

#include <ostream>
#include <string>
#include <vector>

// `zensio --evaluate [--json] [--targets] [--best [--assume P]] FILE...`: every file is evaluated,
// also after one that fails. Returns the exit status: 0, or 1 when any file could not be read.
int runEvaluateCommand(const std::vector<std::string>& files, const EvaluateOptions& options, std::ostream& out);
