#pragma once

#include <QString>

#include <string>

// A file name from the command line as Qt names files: in the system's encoding.
QString fromArgument(const std::string& argument);

// Whether both names lead to the same file; false when either cannot be found.
bool sameFile(const std::string& first, const std::string& second);
