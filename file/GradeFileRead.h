#pragma once

#include "core/Notenblatt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Reading one grade file from a path into a freshly reset sheet: the one routine of the window
// and the command line, with one size limit and one policy for what is not a regular file.

// A grade file is a few kilobytes; anything larger is refused before it is read whole.
inline constexpr std::size_t kLargestGradeFile = 1024 * 1024;

enum class LoadFailure {
    None,
    // Missing, not a regular file (folder, pipe, device, socket), or not readable.
    Unreadable,
    // Larger than kLargestGradeFile.
    TooLarge,
    // Read, but the bytes are no grade file; error holds the codec's message.
    Damaged,
};

struct LoadedGradeFile {
    LoadFailure failure = LoadFailure::None;
    // The message to show, the same in the window and on the command line: kOpenFailedText for
    // a file that cannot be read or is too large, the codec's message for a damaged one.
    std::string error;
    // A file of zero bytes: the sheet is the reset sheet, as for a new document.
    bool emptyFile = false;
    // The notices about replaced retired courses, in row order, for the caller to show.
    std::vector<std::string> notices;
    CNotenblatt sheet;

    bool ok() const { return failure == LoadFailure::None; }
};

// path is a file name in the system's encoding. Never blocks on a pipe or a device.
LoadedGradeFile loadFreshGradeFile(const std::string& path);

// The bytes of a grade file, read under the same policy, for a caller that keeps them.
struct GradeFileBytes {
    LoadFailure failure = LoadFailure::None;
    std::string bytes;
};
GradeFileBytes readGradeFileBytes(const std::string& path);
LoadedGradeFile loadFreshGradeFileBytes(std::string_view bytes);
