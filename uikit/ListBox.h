#pragma once

#include <QListWidget>

// A list box as the templates describe it: entries in order or sorted without regard to case
// (equal entries stand next to each other), one selected entry found by its beginning.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(bool sorted, QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }

    int addEntry(const QString& text);
    QStringList entries() const;
    // Selects the first entry that begins with the text, ignoring case; an empty text selects the
    // first entry. Without a match the selection stays and the result is false.
    bool selectEntryStartingWith(const QString& text);
    // The selected entry's text, or an empty text when none is selected.
    QString selectedText() const;

private:
    bool m_sorted;
};
