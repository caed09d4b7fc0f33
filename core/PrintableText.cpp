/*
 * Copies a text character by character: printable ASCII directly, a well-formed UTF-8 sequence as
 * a whole, and the placeholder for the rest. Each pass removes at least one byte from the front,
 * so the loop ends on any input.
 */
#include "core/PrintableText.h"

namespace
{

// Shown instead of what a terminal would act on.
constexpr std::string_view kPlaceholder = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so they are no valid leads.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte is narrowed after E0 to exclude overlong forms and after ED to exclude
        // surrogates, as ED A0 would begin U+D800.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // After F4 a second byte above 8F would exceed U+10FFFF.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size is tested first, so byte(1) is not read past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead >= 0x20 && lead < 0x7F) {
            shown += text.front();
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = lead < 0x80 ? 0 : sequenceLength(text);
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
        if (length == 0 || c1) {
            shown += kPlaceholder;
            // An invalid byte is dropped alone, so a good character right behind a broken sequence
            // survives.
            text.remove_prefix(length == 0 ? 1 : length);
            continue;
        }
        shown += text.substr(0, length);
        text.remove_prefix(length);
    }
    return shown;
}
