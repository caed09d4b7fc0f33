#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct EvaluateOptions {
    bool json = false;
    // The best choice of the brought-in GK semesters, with points assumed when given.
    bool best = false;
    std::optional<int> assumedPoints;
};

// `zensio --evaluate [--json] [--best [--assume P]] FILE...`: every file is evaluated, also after
// one that fails. Returns the exit status: 0, or 1 when any file could not be read.
int runEvaluateCommand(const std::vector<std::string>& files, const EvaluateOptions& options, std::ostream& out);
