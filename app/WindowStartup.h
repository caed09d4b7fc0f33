#pragma once

#include <string>
#include <vector>

// Starts the window, with the file when one is named, and runs it until it closes. Returns the
// exit status; without a display it says so in one line instead of starting.
int runWindow(int& argc, char** argv, const std::vector<std::string>& files);
