/*
 * Builds the refusal texts from the limit constants, so a changed limit also changes its message.
 */
#include "core/TextTable.h"

std::string tooManyLinesText()
{
    return "Die Tabelle hat mehr als " + std::to_string(kMaxTableLines) +
           " Zeilen; so viele Noten hat kein Jahrgang. Sie wird nicht gelesen.";
}

std::string tooLargeText()
{
    // Integer division drops any fraction of a megabyte.
    return "Die Tabelle ist zu groß (mehr als " + std::to_string(kMaxTableBytes / (1024 * 1024)) +
           " MB, entpackt gezählt); sie wird nicht gelesen.";
}
