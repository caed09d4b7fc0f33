#pragma once

#include "CommandLine.h"

#include <ostream>

// Runs every mode of the command line that needs no window; each headless command has its
// place here. Returns the exit status (2 for a usage error).
int runHeadlessCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
