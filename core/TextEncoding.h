#pragma once

#include <string>
#include <string_view>

// Conversions between the UTF-8 texts of the sheet and the encodings of the grade file, and the
// repair of a text that must be UTF-8, such as a file name in the JSON output. None of them
// fails: a sequence that cannot be decoded becomes U+FFFD.

std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

// The single-byte texts that older files may hold are read as Windows-1252.
std::string windows1252ToUtf8(std::string_view bytes);

// The text with every undecodable UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// A text from a file or an argument as one safe line for a terminal or a table's cell: control
// characters (C0, DEL, C1) and undecodable bytes become U+FFFD, so a crafted name can neither
// steer the terminal nor split the line, and nothing vanishes unseen.
std::string printableText(std::string_view text);
