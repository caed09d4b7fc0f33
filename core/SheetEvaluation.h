#pragma once

#include "core/CellFrames.h"
#include "core/Notenblatt.h"
#include "core/ReportFigures.h"
#include "core/RuleMessages.h"

#include <array>
#include <string>
#include <vector>

inline constexpr const char* kPassedText = "Das Abitur ist bestanden!";
inline constexpr const char* kFailedText = "Das Abitur ist nicht bestanden!";

// One evaluation of a sheet, exactly as one tick of the form does it. The window shows it and
// the command line prints it, so both report the same.
struct SheetEvaluation {
    bool passed = false;
    int countedGk = 0;
    // The numbers of the rule messages in the order the checks raised them.
    std::vector<int> raised;
    // As the form's sorted list shows them: underscores removed, duplicates kept.
    std::vector<std::string> messages;
    // The block sums, the total and the grade, computed whatever the verdict.
    ReportFigures figures;
    // The frame of every semester cell's points list.
    std::array<std::array<FrameColour, 4>, CNotenblatt::kRows> frames{};

    const char* resultText() const { return passed ? kPassedText : kFailedText; }
};

SheetEvaluation evaluateSheet(const CNotenblatt& sheet);

// The grade as the form and the report show it: "%.2f".
std::string gradeText(float grade);
