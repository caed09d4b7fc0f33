#pragma once

#include "core/GradeTablePreview.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rewriting a grade file with some semester points changed, through the codec, as the window
// saves it. A file that the codec does not write back byte for byte (an older form: a retired
// course, content in the reserved fields, points of a cell that is not offered) is not rewritten,
// so that nothing but the changed cells can change.

// Whether loading the bytes into a fresh sheet and storing it gives the same bytes.
bool rewritesUnchanged(std::string_view bytes);

// The bytes with the changes written; nothing when the bytes do not load, are not rewritten
// unchanged, or a changed cell no longer holds the points the change starts from.
std::optional<std::string> withChangedPoints(std::string_view bytes, const std::vector<GradeChange>& changes);
