#pragma once

#include "core/GradeTablePreview.h"

#include <string>
#include <string_view>
#include <vector>

// The grade files of a grade table as they were read: their bytes, kept to notice a change on
// disk, and what the table sees of each.
struct GradeTableFile {
    std::string path;
    std::string bytes;
    GradeTableStudent student;
};

// Reads each file under the policy of the window's load (never blocks, one size limit).
std::vector<GradeTableFile> readGradeTableFiles(const std::vector<std::string>& paths);

// The fingerprint of a file's bytes that the table holds under "Stand": the first sixteen hex
// digits of their SHA-256.
std::string gradeFileStamp(std::string_view bytes);
