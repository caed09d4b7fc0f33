#pragma once

#include "core/Halbjahr.h"

#include <array>
#include <string>

// One subject row: its code, the LK flag, the exam form and the four semesters
// Q1 to Q4. Giving a row a code applies the code's mandatory and offered semesters.
class CFach
{
public:
    static constexpr int kSemesters = 4;
    using Cells = std::array<CHalbjahr, kSemesters>;

    CFach();
    CFach(std::string code, int lkFlag, std::string examForm);

    void set(std::string code, int lkFlag, std::string examForm);
    void setCode(std::string code);
    void setLkFlag(int value) { m_lkFlag = value; }
    void setExamForm(std::string examForm) { m_examForm = std::move(examForm); }
    void setAllCounted(int value);
    void writeAllPoints(int value);

    static void swap(CFach& a, CFach& b);

    const std::string& code() const { return m_code; }
    int lkFlag() const { return m_lkFlag; }
    const std::string& examForm() const { return m_examForm; }
    const Cells& cells() const { return m_cells; }
    Cells& cells() { return m_cells; }
    const CHalbjahr& cell(int q) const { return m_cells.at(static_cast<std::size_t>(q)); }
    CHalbjahr& cell(int q) { return m_cells.at(static_cast<std::size_t>(q)); }

    bool operator==(const CFach&) const = default;

private:
    void applyMandatorySemesters();
    void applyOfferedSemesters();

    std::string m_code = "NB";
    int m_lkFlag = 0;
    std::string m_examForm = "false";
    Cells m_cells{};
};
