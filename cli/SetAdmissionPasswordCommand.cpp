/*
 * Reads a new password, checks it, and stores it through AdmissionPassword. The first entry is
 * validated before the repetition is asked for, so an unusable password is refused at once.
 * Settings are opened only after all checks, which is why every earlier exit leaves the stored
 * password unchanged. The overload without parameters adds the terminal handling and passes the
 * standard streams on.
 */
#include "cli/SetAdmissionPasswordCommand.h"

#include "cli/TerminalEchoOff.h"
#include "services/AdmissionPassword.h"
#include "services/Settings.h"

#include <QString>
#include <QStringDecoder>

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
constexpr const char* kOnlyBlanks =
    "Das Passwort darf nicht nur aus Leerzeichen oder Tabulatoren bestehen. Das Passwort bleibt unverändert.";
constexpr const char* kNulByte = "Das Passwort darf kein Nullzeichen enthalten. Das Passwort bleibt unverändert.";
constexpr const char* kNotUtf8 = "Die Eingabe ist kein gültiger UTF-8-Text. Das Passwort bleibt unverändert.";
constexpr const char* kMismatch = "Die beiden Eingaben stimmen nicht überein. Das Passwort bleibt unverändert.";
constexpr const char* kNotStored = "Das neue Passwort konnte nicht gespeichert werden.";
constexpr const char* kChanged = "Das Zulassungspasswort wurde geändert.";

// One line without its line end; nothing at the end of the input.
std::optional<std::string> readLine(std::istream& in, std::ostream& out, const char* prompt, bool interactive)
{
    // The prompt has no line end, so it needs the flush to appear before the program waits.
    if (interactive)
        out << prompt << std::flush;
    std::string line;
    // Fails only when the input ends before any character. An empty line gives an empty string,
    // which refusal() answers with kEmpty, and a last line without a line end still counts.
    if (!std::getline(in, line))
        return std::nullopt;
    // Input with Windows line ends leaves a '\r' that would otherwise become part of the password.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The password as the dialog would receive it; nothing when the bytes are no valid UTF-8, which
// a lenient conversion would silently turn into replacement characters that nobody can type.
std::optional<QString> decodeUtf8(const std::string& bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. ConvertInitialBom keeps a leading byte order mark as a character; by default it would
    // be dropped and the stored password would differ from the input.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Why a password cannot be typed into the dialog or is no password at all; nullptr when it is fine.
const char* refusal(const std::string& password)
{
    if (password.empty())
        return kEmpty;
    // A NUL byte is valid UTF-8, so the decoding check below would let it pass.
    if (password.find('\0') != std::string::npos)
        return kNulByte;
    if (!decodeUtf8(password))
        return kNotUtf8;
    // An empty string would match here as well, so kEmpty has to be tested first to give the right
    // message.
    if (password.find_first_not_of(" \t") == std::string::npos)
        return kOnlyBlanks;
    return nullptr;
}

} // namespace

int runSetAdmissionPassword(std::istream& in, std::ostream& out, bool interactive)
{
    const std::optional<std::string> password = readLine(in, out, kPrompt, interactive);
    if (!password) {
        out << kNoInput << '\n';
        return 1;
    }
    if (const char* reason = refusal(*password)) {
        out << reason << '\n';
        return 1;
    }
    // From a pipe there is nobody to mistype, so a single line is enough.
    if (interactive) {
        const std::optional<std::string> repeated = readLine(in, out, kRepeatPrompt, interactive);
        if (!repeated) {
            out << kNoInput << '\n';
            return 1;
        }
        // Comparing bytes is enough: the first entry is known to be valid, so an equal repetition
        // is valid too.
        if (*repeated != *password) {
            out << kMismatch << '\n';
            return 1;
        }
    }

    Settings settings;
    // The dereference relies on refusal() having decoded the same bytes successfully. sync() runs
    // only after change() succeeded, and success is reported only when both did.
    if (!AdmissionPassword(settings).change(*decodeUtf8(*password)) || !settings.sync()) {
        out << kNotStored << '\n';
        return 1;
    }
    out << kChanged << '\n';
    return 0;
}

int runSetAdmissionPassword()
{
    // Must exist before the first prompt and lives until the return, so the echo is off for both
    // entries and comes back on every path.
    const TerminalEchoOff echoOff(STDIN_FILENO);
    // The prompts go to standard error, so they stay visible when standard output is redirected.
    return runSetAdmissionPassword(std::cin, std::cerr, isatty(STDIN_FILENO) != 0);
}
