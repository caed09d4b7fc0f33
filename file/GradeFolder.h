#pragma once

#include <optional>
#include <string>
#include <vector>

// Folders of grade files, as the year overview and the command line read them.

// The paths of the entries of folder whose name ends in ".zsn", not recursive, sorted by name
// byte by byte; nothing when the folder cannot be listed. Entries that are no regular file stay
// in, so that the load routine reports them like any other unreadable file.
std::optional<std::vector<std::string>> gradeFilesInFolder(const std::string& folder);

struct GradeFileArguments {
    std::vector<std::string> files;
    // The folders named that hold no grade file, in the order of the arguments: each is worth a
    // message, not a silent success.
    std::vector<std::string> foldersWithoutGradeFiles;
};

// The command line's arguments with every folder replaced by its grade files. A folder that
// cannot be listed stays as it is, so that reading it reports it as an unreadable file.
GradeFileArguments expandGradeFileArguments(const std::vector<std::string>& arguments);

// "Keine .zsn-Dateien in "FOLDER"." with the folder as printableText shows it.
std::string noGradeFilesText(const std::string& folder);

// The name without its folder, as the overview and the CSV show it.
std::string fileNameOf(const std::string& path);
