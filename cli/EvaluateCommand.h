#pragma once

#include <ostream>
#include <string>
#include <vector>

// `zensio --evaluate [--json] FILE...`: every file is evaluated, also after one that fails.
// Returns the exit status: 0, or 1 when any file could not be read.
int runEvaluateCommand(const std::vector<std::string>& files, bool json, std::ostream& out);
