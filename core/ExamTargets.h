#pragma once

#include "core/Notenblatt.h"
#include "core/Points.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the exams still to come must bring. Every answer is found by trying the few possible
// points through the same evaluation as one tick of the form, so it is exactly what the form
// shows once those points are entered.

// A grade in tenths: 10 is 1.0, 40 is 4.0, 0 no grade at all.
inline constexpr int kBestGrade = 10;
inline constexpr int kWorstPassingGrade = 40;

int gradeTenths(float grade);
// "2,3" for 23 with a comma as separator, "2.3" with a point.
std::string gradeTenthsText(int tenths, char separator);

// The exam subjects (1 to 5) whose result is still " ": the written exams 1 to 3 and the oral
// exams 4 and 5. An additional oral in 1 to 3 is a choice, never something waited for.
std::vector<int> openExams(const CNotenblatt& sheet);
// The sheet with the points written into every open exam.
CNotenblatt withOpenExams(const CNotenblatt& sheet, int points);

struct UniformTarget {
    int grade = 0;
    // The smallest points in every open exam that pass with this grade or a better one.
    std::optional<int> points;

    bool operator==(const UniformTarget&) const = default;
};

// What a candidate sheet comes to: whether it passes and with which grade in tenths.
struct CandidateOutcome {
    bool passed = false;
    int grade = 0;
};

// The candidates are the same points, 0 to 15, written into every open place.
inline constexpr int kUniformCandidates = kMostPoints + 1;
using UniformOutcomes = std::array<CandidateOutcome, kUniformCandidates>;

CandidateOutcome candidateOutcome(const CNotenblatt& sheet);
// For every grade from 1.0 to 4.0, best first, the smallest candidate that passes with it or a
// better one.
std::vector<UniformTarget> uniformTargetsFrom(const UniformOutcomes& outcomes);

struct OralTarget {
    // Exam subject 1 to 3.
    int exam = 0;
    // The smallest oral result that passes a sheet that does not pass as it stands.
    std::optional<int> pass;
    // The smallest oral result that gives a passing sheet a better grade.
    std::optional<int> nextGrade;

    bool operator==(const OralTarget&) const = default;
};

// One entry for every grade from 1.0 to 4.0, best first; empty when no exam is open.
std::vector<UniformTarget> uniformTargets(const CNotenblatt& sheet);
// The points from the total to the next better grade, when the sheet passes as it stands and
// its grade is not 1.0.
std::optional<int> pointsToNextGrade(const CNotenblatt& sheet);
// One entry for every exam subject 1 to 3 with a written result and no oral one.
std::vector<OralTarget> oralTargets(const CNotenblatt& sheet);
// The first rule message, as the message list shows it, that the sheet raises with 15 points
// in every open exam; empty when that sheet passes.
std::string blockingRule(const CNotenblatt& sheet);

struct ExamTargets {
    std::vector<int> open;
    // The sheet as it stands.
    bool passed = false;
    int grade = 0;
    std::optional<int> toNextGrade;
    std::vector<UniformTarget> uniform;
    std::vector<OralTarget> oral;
    // False when no points in the open exams, or without open exams no single additional oral,
    // can make the sheet pass; blockingRule then names why.
    bool passingPossible = false;
    std::string blockingRule;

    bool operator==(const ExamTargets&) const = default;
};

ExamTargets examTargets(const CNotenblatt& sheet);
