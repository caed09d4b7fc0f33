#include "CommandLine.h"
#include "HeadlessCommands.h"
#include "WindowStartup.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The mode is decided from the arguments before anything exists that could need a display,
    // so the headless commands run without an X server.
    const CommandLine commandLine = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.mode() == CommandLine::Mode::Window)
        return runWindow(argc, argv, commandLine.files());
    return runHeadlessCommand(commandLine, std::cout, std::cerr);
}
