#pragma once

#include <string>

// One semester cell of a subject row. The points text is what the form, the file and the
// report see; every rule and sum works on the points value that readPoints derives from it.
class CHalbjahr
{
public:
    static constexpr int kNoGrade = -1;
    static constexpr int kAttest = 16;

    // The points of the text, read once when the text is set: the evaluation asks for every
    // cell's points many times per keystroke.
    int readPoints() const { return m_points; }
    void writePoints(int value);

    int offered() const { return m_offered; }
    int counted() const { return m_counted; }
    int mandatory() const { return m_mandatory; }
    const std::string& pointsText() const { return m_pointsText; }

    void setOffered(int value) { m_offered = value; }
    void setCounted(int value) { m_counted = value; }
    void setMandatory(int value);
    void setPointsText(std::string text);

    bool operator==(const CHalbjahr&) const = default;

private:
    int m_offered = 0;
    int m_counted = 0;
    int m_mandatory = 0;
    std::string m_pointsText = " ";
    int m_points = kNoGrade;
};
