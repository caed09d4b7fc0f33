#include "cli/SetAdmissionPasswordCommand.h"

#include "cli/TerminalEchoOff.h"
#include "services/AdmissionPassword.h"
#include "services/Settings.h"

#include <QString>

#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{

constexpr const char* kPrompt = "Neues Zulassungspasswort: ";
constexpr const char* kRepeatPrompt = "Neues Zulassungspasswort wiederholen: ";
constexpr const char* kNoInput = "Es wurde kein Passwort eingegeben. Das Passwort bleibt unverändert.";
constexpr const char* kEmpty = "Das Passwort darf nicht leer sein. Das Passwort bleibt unverändert.";
constexpr const char* kMismatch = "Die beiden Eingaben stimmen nicht überein. Das Passwort bleibt unverändert.";
constexpr const char* kNotStored = "Das neue Passwort konnte nicht gespeichert werden.";
constexpr const char* kChanged = "Das Zulassungspasswort wurde geändert.";

// One line without its line end; nothing at the end of the input.
std::optional<std::string> readLine(std::istream& in, std::ostream& out, const char* prompt, bool interactive)
{
    if (interactive)
        out << prompt << std::flush;
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

int runSetAdmissionPassword(std::istream& in, std::ostream& out, bool interactive)
{
    const std::optional<std::string> password = readLine(in, out, kPrompt, interactive);
    if (!password) {
        out << kNoInput << '\n';
        return 1;
    }
    if (password->empty()) {
        out << kEmpty << '\n';
        return 1;
    }
    if (interactive) {
        const std::optional<std::string> repeated = readLine(in, out, kRepeatPrompt, interactive);
        if (!repeated) {
            out << kNoInput << '\n';
            return 1;
        }
        if (*repeated != *password) {
            out << kMismatch << '\n';
            return 1;
        }
    }

    Settings settings;
    if (!AdmissionPassword(settings).change(QString::fromStdString(*password)) || !settings.sync()) {
        out << kNotStored << '\n';
        return 1;
    }
    out << kChanged << '\n';
    return 0;
}

int runSetAdmissionPassword()
{
    const TerminalEchoOff echoOff(STDIN_FILENO);
    return runSetAdmissionPassword(std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
}
