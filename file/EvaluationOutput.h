#pragma once

#include "core/EvaluateOptions.h"

#include <ostream>
#include <string>
#include <vector>

// What `zensio --evaluate [--json | --csv] [--targets] [--best [--assume P]] FILE_OR_FOLDER...`
// prints, byte for byte, for any front end: every file is evaluated, also after one that fails; a
// folder stands for its grade files. A folder without grade files is named on err, so that the
// output keeps its form. Returns the exit status: 0, or 1 when any file could not be read or a
// folder held no grade file.
int writeEvaluations(const std::vector<std::string>& arguments, const EvaluateOptions& options, std::ostream& out,
                     std::ostream& err);
