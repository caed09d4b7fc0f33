#include "CommandLine.h"
#include "HeadlessCommands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The mode is decided from the arguments before anything exists that could need a display,
    // so the headless commands run without an X server. The window's start-up takes
    // CommandLine::Mode::Window here, before the headless commands.
    const CommandLine commandLine = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    return runHeadlessCommand(commandLine, std::cout, std::cerr);
}
