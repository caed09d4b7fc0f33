#pragma once

#include <optional>
#include <string>
#include <vector>

// Folders of grade files, as the year overview and the command line read them.

// The paths of the entries of folder whose name ends in ".zsn", not recursive, sorted by name
// byte by byte; nothing when the folder cannot be listed. Entries that are no regular file stay
// in, so that the load routine reports them like any other unreadable file.
std::optional<std::vector<std::string>> gradeFilesInFolder(const std::string& folder);

// The command line's arguments with every folder replaced by its grade files. A folder that
// cannot be listed stays as it is, so that reading it reports it as an unreadable file.
std::vector<std::string> expandGradeFileArguments(const std::vector<std::string>& arguments);

// The name without its folder, as the overview and the CSV show it.
std::string fileNameOf(const std::string& path);
