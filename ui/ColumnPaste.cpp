/*
 * Pasted text goes to the control that has the keyboard focus: a line edit or plain-text edit
 * takes it as it is, while a points list of the grid starts a fill that walks down its semester.
 * The fill selects entries the lists already offer and adds none. Values without a matching entry
 * or without a cell are collected in two member lists, which are cleared when a paste starts and
 * which problems() turns into the message afterwards.
 */
#include "ui/ColumnPaste.h"

#include "core/GridControlStates.h"
#include "ui/FormControls.h"
#include "ui/ZensioView.h"
#include "uikit/DropDownList.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

// A spreadsheet ends every row with a line break and separates its cells by tabs; of a block of
// several columns the first is the one meant.
QStringList columnOf(const QString& text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // A closing line break leaves an empty last piece: "7\n8\n" splits into 7, 8 and an empty
    // string. One such piece is dropped, so blank lines inside the column still stand for their
    // cells.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = line.section(QLatin1Char('\t'), 0, 0).trimmed();
    return lines;
}

QString quoted(const QStringList& values)
{
    QStringList shown;
    for (const QString& value : values)
        shown.append(QStringLiteral("„%1“").arg(value));
    return shown.join(QStringLiteral(", "));
}

} // namespace

ColumnPaste::ColumnPaste(CZensioView& view) : m_view(view) {}

bool ColumnPaste::paste(const QString& text)
{
    // Cleared before the focus is looked at, so a paste into a text field also wipes the problems
    // of the column before it.
    m_noPoints.clear();
    m_leftOver.clear();
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->insert(text);
        m_view.announceEdit();
        return true;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(focus)) {
        edit->insertPlainText(text);
        m_view.announceEdit();
        return true;
    }
    int row = 0;
    int q = 0;
    if (!cellOf(qobject_cast<DropDownList*>(focus), row, q))
        return false;
    return pasteIntoColumn(row, q, text);
}

// Finds the cell by comparing pointers across the grid; row and q are written only on a match.
bool ColumnPaste::cellOf(const DropDownList* list, int& row, int& q) const
{
    if (list == nullptr)
        return false;
    for (int r = 0; r < kGridRows; ++r) {
        for (int s = 0; s < 4; ++s) {
            if (m_view.control(form::pointsListId(r, s)) == list) {
                row = r;
                q = s;
                return true;
            }
        }
    }
    return false;
}

bool ColumnPaste::pasteIntoColumn(int row, int q, const QString& text)
{
    const QStringList values = columnOf(text);
    int r = row;
    for (const QString& value : values) {
        auto* list = r < kGridRows ? m_view.control<DropDownList>(form::pointsListId(r, q)) : nullptr;
        // Skipping a cell does not use up the value: with row 3 disabled, 7 and 8 pasted at row 2
        // land in rows 2 and 4.
        while (list != nullptr && !(list->isEnabled() && list->isVisibleTo(list->parentWidget()))) {
            ++r;
            list = r < kGridRows ? m_view.control<DropDownList>(form::pointsListId(r, q)) : nullptr;
        }
        if (list == nullptr) {
            if (!value.isEmpty())
                m_leftOver.append(value);
            continue;
        }
        // The row advances before the value is judged, so a blank or refused line still takes up
        // its cell and the later values stay level with their rows.
        ++r;
        if (value.isEmpty())
            continue;
        bool number = false;
        const int points = value.toInt(&number);
        // A number from 0 to 15 is looked up in its plain form, so "07" selects "7". Anything
        // else, 16 included, is looked up as text regardless of case and refused if no entry
        // matches.
        const int entry = number && points >= 0 && points <= 15 ? list->findText(QString::number(points))
                                                                : list->findText(value, Qt::MatchFixedString);
        if (entry < 0) {
            m_noPoints.append(value);
            continue;
        }
        list->setCurrentIndex(entry);
    }
    m_view.announceEdit();
    return true;
}

QString ColumnPaste::problems() const
{
    QStringList parts;
    if (!m_noPoints.isEmpty())
        parts.append(QStringLiteral("Keine Punkte (0 bis 15) und nicht eingefügt: %1").arg(quoted(m_noPoints)));
    if (!m_leftOver.isEmpty())
        parts.append(QStringLiteral("Ohne freies Feld darunter und nicht eingefügt: %1").arg(quoted(m_leftOver)));
    return parts.join(QLatin1Char('\n'));
}
