#pragma once

#include "core/ReportFigures.h"

#include <QHash>
#include <QPalette>
#include <QString>

class ControlMap;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

// The read-only result fields 1002 to 1018 and the verdict 1068. Every text written here takes
// its colour at once: red by the colour table where the text falls short, the default otherwise.
class ResultDisplay
{
public:
    explicit ResultDisplay(const ControlMap& controls);

    void setField(int id, const QString& text);
    void setNumber(int id, int value);
    // The verdict, also as the result group's name for screen readers.
    void setVerdict(const QString& text);
    // The verdict stands out: bold and half again as large as the form's font, in its colours;
    // the line under it is a little smaller than the form's font.
    void followFormFont(const QFont& formFont);
    // The line under the verdict of what is still open and what it takes; hidden when empty.
    void showOpenCells(const QString& line);

    // The weighted exams, the exam block, the LK block and the GK sum: 1002 to 1015.
    void showBlocks(const ReportFigures& figures);
    void showGkCount(int count);
    // The blocks, the total and the average grade: 1002 to 1015, 1017 and 1018.
    void showReportFigures(const ReportFigures& figures);
    void clearTotalAndGrade();
    // Empties the fields 1002 to 1018 and hides the line of what is still open.
    void clear();

private:
    void showGrade(float grade);
    void applyColour(int id, QWidget* widget, QPalette::ColorRole role, const QString& text);

    QHash<int, QLineEdit*> m_fields;
    QLabel* m_verdict;
    QLabel* m_openCells;
    QGroupBox* m_resultGroup = nullptr;
    QHash<int, bool> m_red;
};
