#pragma once

#include <string_view>

// Which shown results the form writes in red: a block below its minimum, a count of brought-in
// GK semesters below 24, an average grade above 4.0 and the failed verdict. The decision reads
// the text as the field shows it, so an empty field reads as 0.
enum class ResultField { ExamBlock, LkBlockTotal, GkBlockSum, GkCount, Total, Grade, Verdict };

bool showsInRed(ResultField field, std::string_view shownText);
