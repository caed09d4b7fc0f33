#pragma once

#include "file/CommandLine.h"

#include <ostream>

// Runs the modes of the command line that need no Qt at all: help, version, --evaluate and
// usage errors. The window, --pdf, --print and --set-admission-password are started by main.
// Returns the exit status (2 for a usage error).
int runHeadlessCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);
