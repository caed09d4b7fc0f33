/*
 * Keeps a single-selection list whose sorted order arises on insertion: each new entry is placed
 * by a linear search, so the order holds as long as entries come in through addEntry.
 */
#include "uikit/ListBox.h"

ListBox::ListBox(bool sorted, QWidget* parent) : QListWidget(parent), m_sorted(sorted)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int ListBox::addEntry(const QString& text)
{
    int index = count();
    if (m_sorted) {
        index = 0;
        // Passing equal entries too puts a newcomer behind them: "b" added to "a", "B", "c" lands
        // at index 2.
        while (index < count() && QString::compare(item(index)->text(), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    insertItem(index, text);
    return index;
}

QStringList ListBox::entries() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(item(i)->text());
    return texts;
}

bool ListBox::selectEntryStartingWith(const QString& text)
{
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

QString ListBox::selectedText() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // Single selection leaves at most one item here.
    return selected.isEmpty() ? QString() : selected.first()->text();
}
