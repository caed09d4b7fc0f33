/*
 * Keeps a subject row consistent with its code: whenever the code is set, the flags of the four
 * semesters are derived from it again. Two tables of codes give the mandatory and the offered
 * semesters. Both read m_code, so the code must be stored before they run.
 */
#include "core/Fach.h"

#include "core/SubjectCodes.h"

#include <utility>

// The default code is NB, for which no offered semesters would be applied, so the cells keep their
// initial flags.
CFach::CFach()
{
    applyMandatorySemesters();
}

CFach::CFach(std::string code, int lkFlag, std::string examForm)
    : m_code(std::move(code)), m_lkFlag(lkFlag), m_examForm(std::move(examForm))
{
    applyMandatorySemesters();
    applyOfferedSemesters();
}

void CFach::set(std::string code, int lkFlag, std::string examForm)
{
    m_code = std::move(code);
    m_lkFlag = lkFlag;
    m_examForm = std::move(examForm);
    applyMandatorySemesters();
    applyOfferedSemesters();
}

void CFach::setCode(std::string code)
{
    m_code = std::move(code);
    applyMandatorySemesters();
    applyOfferedSemesters();
}

void CFach::setAllCounted(int value)
{
    for (CHalbjahr& cell : m_cells)
        cell.setCounted(value);
}

void CFach::writeAllPoints(int value)
{
    for (CHalbjahr& cell : m_cells)
        cell.writePoints(value);
}

void CFach::swap(CFach& a, CFach& b)
{
    CFach temporary = a;
    a = b;
    b = temporary;
}

// Writes zeros too, which clears the flags of an earlier code. "Ge" makes just the last two
// semesters mandatory.
void CFach::applyMandatorySemesters()
{
    std::array<int, kSemesters> mandatory{0, 0, 0, 0};
    if (isOneOf(m_code, {"TW", "PI", "ET", "GMT", "MB", "Deu", "Mat", "Phy", "Bio", "Eng"}))
        mandatory = {1, 1, 1, 1};
    else if (isOneOf(m_code, {"Ge", "Franz"}))
        mandatory = {0, 0, 1, 1};
    for (int q = 0; q < kSemesters; ++q)
        cell(q).setMandatory(mandatory[static_cast<std::size_t>(q)]);
}

// Codes not named here are offered in all four semesters; NB leaves the flags as they are.
void CFach::applyOfferedSemesters()
{
    if (m_code == code::kNB)
        return;
    std::array<int, kSemesters> offered{1, 1, 1, 1};
    if (isOneOf(m_code, {"D.Lit", "SchZ", "BewT"}))
        offered = {0, 0, 1, 1};
    else if (m_code == "Sze.In")
        offered = {0, 1, 1, 0};
    else if (m_code == "TW-Er")
        offered = {1, 0, 0, 0};
    else if (m_code == "TW-Pr")
        offered = {0, 1, 0, 0};
    for (int q = 0; q < kSemesters; ++q)
        cell(q).setOffered(offered[static_cast<std::size_t>(q)]);
}
