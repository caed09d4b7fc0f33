#include "core/SheetFileName.h"

#include <string_view>
#include <vector>

namespace
{

// Refused by Windows or meaningful to a shell; control characters are refused everywhere.
bool allowedInFileName(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte != 0x7f && std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos;
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty())
                found.push_back(std::move(word));
            word.clear();
        } else if (allowedInFileName(c)) {
            word += c;
        }
    }
    if (!word.empty())
        found.push_back(std::move(word));
    return found;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

// "Berger, Anna" names the surname first; "Anna Berger" last, with every word before it a first name.
std::vector<std::string> surnameThenFirstNames(const std::string& name)
{
    const std::size_t comma = name.find(',');
    if (comma != std::string::npos) {
        std::vector<std::string> parts = words(std::string_view(name).substr(0, comma));
        std::vector<std::string> firstNames = words(std::string_view(name).substr(comma + 1));
        parts.insert(parts.end(), firstNames.begin(), firstNames.end());
        return parts;
    }
    std::vector<std::string> parts = words(name);
    if (parts.size() > 1) {
        std::string surname = std::move(parts.back());
        parts.pop_back();
        parts.insert(parts.begin(), std::move(surname));
    }
    return parts;
}

std::string withoutDots(std::string text)
{
    // A name of dots alone would name the folder itself or its parent.
    return text.find_first_not_of('.') == std::string::npos ? std::string() : text;
}

} // namespace

std::string proposedFileStem(const CNotenblatt& sheet)
{
    std::vector<std::string> parts = surnameThenFirstNames(sheet.studentName);
    parts.push_back(joined(words(sheet.className), ""));
    return withoutDots(joined(parts, "_"));
}
