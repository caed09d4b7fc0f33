#pragma once

#include "print/ReportJob.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// The report of one grade file read by loadFreshGradeFile, its verdict line as the form shows it
// from its first tick on, drawn under its file name: for --pdf, --print and the year overview.
struct GradeFileReport {
    // Nothing when the file could not be read; error says why.
    std::optional<ReportJob> job;
    std::string error;
    // The notices about replaced retired courses.
    std::vector<std::string> notices;
};

GradeFileReport reportOfGradeFile(const std::string& path, const QDate& printDate);
