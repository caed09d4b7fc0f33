#include "core/Halbjahr.h"

#include "core/Points.h"

int CHalbjahr::readPoints() const
{
    if (m_pointsText == " ")
        return kNoGrade;
    if (m_pointsText == "Attest")
        return kAttest;
    return leadingDecimal(m_pointsText);
}

void CHalbjahr::writePoints(int value)
{
    if (m_offered == 0)
        return;
    if (value >= 0 && value <= 15)
        m_pointsText = std::to_string(value);
    else if (value == kAttest)
        m_pointsText = "Attest";
    else if (value == kNoGrade)
        m_pointsText = " ";
}

void CHalbjahr::setMandatory(int value)
{
    m_mandatory = value;
    if (value != 0)
        m_counted = 1;
}
