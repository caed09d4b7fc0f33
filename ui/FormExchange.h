#pragma once

#include "core/Notenblatt.h"
#include "ui/FormControls.h"

#include <QString>

#include <array>

class ControlMap;
class DropDownList;
class ListBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ResultDisplay;

// The grade form's data exchange: copies the sheet into the controls of template 101 or the
// controls' entries back into the sheet. The verdict goes through the result display, which
// colours it. The subject labels only show the codes; nothing but
// this exchange writes them, so reading them back could not change a code. The names a screen
// reader announces for the grid and the exams follow the subjects shown.
class FormExchange
{
public:
    FormExchange(const ControlMap& controls, ResultDisplay& results);

    void toControls(const CNotenblatt& sheet, const QString& selectedMessage);
    void fromControls(CNotenblatt& sheet, QString& selectedMessage) const;

    DropDownList* pointsList(int row, int q) const;
    QCheckBox* countedBox(int row, int q) const;

private:
    void nameControls(const CNotenblatt& sheet);
    void showSelectedMessage(const QString& selectedMessage);

    using GridRow = std::array<DropDownList*, 4>;
    using BoxRow = std::array<QCheckBox*, 4>;

    std::array<GridRow, kGridRows> m_points{};
    std::array<BoxRow, kGridRows> m_counted{};
    std::array<QLabel*, kGridRows> m_subjects{};
    std::array<QLabel*, 5> m_examSubjects{};
    std::array<DropDownList*, 3> m_written{};
    std::array<DropDownList*, 5> m_oral{};
    std::array<QLineEdit*, 5> m_weighted{};
    QLineEdit* m_studentName;
    QLineEdit* m_className;
    QPlainTextEdit* m_remarks;
    QLabel* m_admissionText;
    QLabel* m_fifthExamLabel;
    QLabel* m_resultText;
    ResultDisplay& m_results;
    ListBox* m_messages;
};
