#include "core/WorkbookCell.h"

#include "core/TextEncoding.h"

namespace
{

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The bytes of the character that begins with lead, in text that is valid UTF-8.
std::size_t characterBytes(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

} // namespace

std::string workbookCellText(std::string_view text)
{
    std::string shown = printableText(text);
    std::size_t units = 0;
    // Where "…" goes when the text is too long: after the last character that leaves room for it.
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < shown.size();) {
        const std::size_t bytes = characterBytes(static_cast<unsigned char>(shown[i]));
        // A character beyond the first plane takes two UTF-16 units.
        units += bytes == 4 ? 2 : 1;
        if (units > kLargestCellLength - 1 && cut == std::string::npos)
            cut = i;
        i += bytes;
    }
    if (units <= kLargestCellLength)
        return shown;
    shown.resize(cut);
    return shown + std::string(kEllipsis);
}
