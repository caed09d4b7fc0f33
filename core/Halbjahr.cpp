/*
 * Keeps a cell's points text and points value in step, since writePoints changes both only through
 * setPointsText.
 */
#include "core/Halbjahr.h"

#include "core/Points.h"

namespace
{

int pointsOf(const std::string& text)
{
    if (text == " ")
        return CHalbjahr::kNoGrade;
    if (text == "Attest")
        return CHalbjahr::kAttest;
    return leadingDecimal(text);
}

} // namespace

void CHalbjahr::setPointsText(std::string text)
{
    m_pointsText = std::move(text);
    m_points = pointsOf(m_pointsText);
}

void CHalbjahr::writePoints(int value)
{
    if (m_offered == 0)
        return;
    // 15 becomes "15" and 16 "Attest"; a value such as 17 or -2 leaves the cell as it was.
    if (value >= 0 && value <= 15)
        setPointsText(std::to_string(value));
    else if (value == kAttest)
        setPointsText("Attest");
    else if (value == kNoGrade)
        setPointsText(" ");
}

void CHalbjahr::setMandatory(int value)
{
    m_mandatory = value;
    // Going back to 0 does not clear the counted mark.
    if (value != 0)
        m_counted = 1;
}
