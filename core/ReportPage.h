#pragma once

#include "core/Notenblatt.h"
#include "core/ReportFigures.h"
#include "core/ReportLines.h"

#include <array>
#include <string>
#include <vector>

// A rectangle in base units of the report; the page scales it by its page factor.
struct ReportRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ReportRect&) const = default;
};

// Everything printed on the report's one page, as texts and base coordinates. The header and
// footer bands are placed in device units; the body, the rules and the logo in base units.
struct ReportPage {
    std::string title;       // header, top left
    std::string studentName; // header, right end at kHeaderNameRight, unchanged
    std::string footerText;  // bottom left: the credit text followed by the print date
    std::string pageNumber;  // bottom right
    std::vector<ReportLine> lines;
    std::array<int, 3> ruleBaseYs{440, 1540, 2250};
    ReportRect logo{1800, 3000, 480, 228};
    // The region of the logo picture that is stretched onto the logo rectangle; a caller clips
    // it to the picture, since from a page factor of 1.25 on it is larger than the picture.
    ReportRect logoSource{0, 0, 120, 57};
    ReportFigures figures;
};

inline constexpr int kHeaderNameRight = 2325;
// The old version number stands as every report's footer has printed it; the trailing spaces set
// the print date that follows apart.
inline constexpr const char* kReportCredit = "Erstellt mit Zensio 2.0 - Abiturberechnung       ";
inline constexpr const char* kUntitledTitle = "Unbenannt";

// "%d.%m.%y": two digits each, as in 14.12.26.
std::string printDateText(int day, int month, int year);
// "Seite -1-"
std::string pageNumberText(int page);

// The page of a sheet under the document's title (empty for a document never saved) and a
// print date text.
ReportPage reportPage(const CNotenblatt& sheet, const std::string& title, const std::string& printDate);
