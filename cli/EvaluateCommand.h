#pragma once

#include "cli/EvaluateOptions.h"

#include <ostream>
#include <string>
#include <vector>

// `zensio --evaluate [--json | --csv] [--targets] [--best [--assume P]] FILE_OR_FOLDER...`: every
// file is evaluated, also after one that fails; a folder stands for its grade files. Returns the
// exit status: 0, or 1 when any file could not be read.
int runEvaluateCommand(const std::vector<std::string>& arguments, const EvaluateOptions& options, std::ostream& out);
