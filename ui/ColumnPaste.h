#pragma once

#include <QString>
#include <QStringList>

class CZensioView;
class DropDownList;

// "Einfügen" into the grade form: a column of points copied from a spreadsheet fills the focused
// points list's semester downwards, one line a cell. Cells not offered are passed over; a line
// left empty leaves its cell as it is; what is no points is named and not written. A focused text
// field takes the text as usual.
class ColumnPaste
{
public:
    explicit ColumnPaste(CZensioView& view);

    // Pastes text at the focused control; false when nothing there takes it.
    bool paste(const QString& text);

    // What the last paste could not write, as the message to show; empty when everything fitted.
    QString problems() const;

private:
    bool pasteIntoColumn(int row, int q, const QString& text);
    // The row and semester of a points list of the grid, or false.
    bool cellOf(const DropDownList* list, int& row, int& q) const;

    CZensioView& m_view;
    QStringList m_noPoints;
    QStringList m_leftOver;
};
