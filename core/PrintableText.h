#pragma once

#include <string>
#include <string_view>

// A text from a file, an argument or a table as one safe line: control characters (C0, DEL, C1)
// and bytes that are no UTF-8 become a placeholder, so a crafted name can neither steer a
// terminal nor split the line.
std::string printableText(std::string_view text);
