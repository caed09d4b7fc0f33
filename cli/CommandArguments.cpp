/*
 * Converts command-line file names for Qt and compares two names by the file they reach, so links
 * and differing spellings still match.
 */
#include "cli/CommandArguments.h"

#include <filesystem>
#include <system_error>

QString fromArgument(const std::string& argument)
{
    return QString::fromLocal8Bit(argument.c_str());
}

bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    return std::filesystem::equivalent(first, second, error);
}
