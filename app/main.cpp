/*
 * Parses the arguments once and hands control to the one runner that fits the mode, whose return
 * value becomes the exit status. Each runner gets only the parts of the command line it needs, and
 * the streams are chosen here.
 */
#include "app/WindowStartup.h"
#include "cli/GradeTableCommands.h"
#include "cli/HeadlessGuiApplication.h"
#include "cli/ReportCommands.h"
#include "cli/SetAdmissionPasswordCommand.h"
#include "file/CommandLine.h"
#include "file/HeadlessCommands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The mode is decided from the arguments before anything exists that could need a display,
    // so the headless commands run without an X server.
    const CommandLine commandLine = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.mode()) {
    case CommandLine::Mode::Window:
        // argc goes on by reference because QApplication keeps it and may take its own options out
        // of argv; the file list has been parsed before that.
        return runWindow(argc, argv, commandLine.files());
    case CommandLine::Mode::Pdf: {
        // The application object has to live until the command has returned. The braces end its
        // life there and keep later case labels from jumping over its initialisation.
        const HeadlessGuiApplication application;
        return runPdfCommand(commandLine.pdfFile(), commandLine.files(), std::cerr);
    }
    case CommandLine::Mode::Print: {
        const HeadlessGuiApplication application;
        // front() needs a non-empty list, so this mode depends on a file having been named.
        return runPrintCommand(commandLine.files().front(), std::cerr);
    }
    case CommandLine::Mode::SetAdmissionPassword:
        return runSetAdmissionPassword();
    case CommandLine::Mode::GradesTable:
        return runGradesTableCommand(commandLine.tableFile(), commandLine.files(), std::cerr);
    case CommandLine::Mode::ImportGrades:
        return runImportGradesCommand(commandLine.tableFile(), commandLine.files().front(), commandLine.applyGrades(),
                                      std::cout, std::cerr);
    // Listed by name instead of under a default, so a compiler can warn when a new mode has no
    // case here.
    case CommandLine::Mode::Evaluate:
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version:
    case CommandLine::Mode::UsageError:
        break;
    }
    return runHeadlessCommand(commandLine, std::cout, std::cerr);
}
