/*
 * Turns command line arguments into a flat list of grade file paths and supplies the texts for
 * naming files and folders. Listing filters by suffix, sorts the names, then joins the folder on.
 * Expansion calls it for each folder and keeps the order of the arguments, so a file named twice
 * is listed twice. File system errors in testing and listing are taken as error codes, not
 * exceptions.
 */
#include "file/GradeFolder.h"

#include "core/TextEncoding.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace
{

constexpr std::string_view kGradeFileSuffix = ".zsn";

bool isGradeFileName(const std::string& name)
{
    // Case counts: "A.ZSN" is no grade file name here.
    return name.ends_with(kGradeFileSuffix);
}

bool isFolder(const std::string& path)
{
    std::error_code error;
    // On an error this is false, so a missing path goes on as a file argument.
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::optional<std::vector<std::string>> gradeFilesInFolder(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> names;
    // Stepped by hand: the range-for's increment throws where this one reports.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (isGradeFileName(name))
            names.push_back(std::move(name));
    }
    // An error in the middle of the listing also lands here, so a partial list is never returned.
    if (error)
        return std::nullopt;
    // std::string compares its chars as unsigned bytes, whatever the locale.
    std::sort(names.begin(), names.end());
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back((std::filesystem::path(folder) / name).string());
    return paths;
}

GradeFileArguments expandGradeFileArguments(const std::vector<std::string>& arguments)
{
    GradeFileArguments expanded;
    std::vector<std::string>& paths = expanded.files;
    for (const std::string& argument : arguments) {
        if (!isFolder(argument)) {
            paths.push_back(argument);
            continue;
        }
        const std::optional<std::vector<std::string>> files = gradeFilesInFolder(argument);
        if (!files)
            paths.push_back(argument);
        else if (files->empty())
            expanded.foldersWithoutGradeFiles.push_back(argument);
        else
            paths.insert(paths.end(), files->begin(), files->end());
    }
    return expanded;
}

std::string noGradeFilesText(const std::string& folder)
{
    return "Keine .zsn-Dateien in \"" + printableText(folder) + "\".";
}

std::string fileNameOf(const std::string& path)
{
    std::string_view trimmed = path;
    // "klasse/" names the folder "klasse"; "/" stays itself.
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.remove_suffix(1);
    const std::size_t slash = trimmed.rfind('/');
    // "a/klasse/" has become "a/klasse" and gives "klasse"; without the size test "/" would give
    // an empty name.
    if (slash == std::string_view::npos || trimmed.size() == 1)
        return std::string(trimmed);
    return std::string(trimmed.substr(slash + 1));
}
