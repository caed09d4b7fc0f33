#pragma once

#include "core/Fach.h"

#include <array>
#include <string>

// The sheet of one student: twenty subject rows (rows 0 and 1 the LKs,
// rows 0 to 4 the exam subjects), the exam texts and the personal fields. A plain value.
struct CNotenblatt {
    static constexpr int kRows = 20;
    static constexpr int kExamSubjects = 5;
    // Rows 0 and 1 are the advanced courses; the basic courses start here.
    static constexpr int kFirstGkRow = 2;

    const CFach& row(int r) const { return rows.at(static_cast<std::size_t>(r)); }
    CFach& row(int r) { return rows.at(static_cast<std::size_t>(r)); }

    // The first row carrying the code, or -1.
    int rowOf(const std::string& code) const;
    // The first row carrying an additional course ("D.Lit" or a retired one), or -1.
    int additionalCourseRow() const;

    bool operator==(const CNotenblatt&) const = default;

    std::array<CFach, kRows> rows{};
    std::array<std::string, 3> writtenExam{};
    std::array<std::string, kExamSubjects> oralExam{};
    std::string fifthExamLabel;
    std::string studentName;
    std::string className;
    std::string remarks;
    std::string admissionText;
    std::string resultText;
    int coursesUnlocked = 0;
};
