#pragma once

#include <QColor>
#include <QComboBox>

// A drop-down list as the templates describe it: entries added in order or sorted without regard
// to case, found and selected by text, and an optional frame in a colour of its owner's choosing
// (the grade form frames its points lists this way): black one pixel wide, any other colour a
// two-pixel band inside a one-pixel dark edge.
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(bool sorted, QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }

    // Adds one entry; a sorted list puts it in its alphabetical place, after equal entries.
    int addEntry(const QString& text);
    // Removes the first entry with exactly this text; a removed chosen entry leaves no choice.
    bool removeEntry(const QString& text);
    bool hasEntry(const QString& text) const;
    // Selects the first entry that begins with the text, ignoring case; an empty text selects the
    // first entry. Without a match the choice stays as it was and the result is false.
    bool selectEntryStartingWith(const QString& text);
    // The chosen entry's text, or an empty text when nothing is chosen.
    QString selectedText() const;
    // Shows an entry in the greyed text (GreyedLook) with the reason as its tooltip; it stays
    // selectable. An empty reason shows it as usual again.
    void setEntryGreyed(int index, const QString& reason);
    bool isEntryGreyed(int index) const;

    static constexpr int kFrameBand = 2;

    QColor frameColour() const { return m_frameColour; }
    // The dark outer edge of a coloured frame.
    static QColor frameEdgeColour(const QColor& colour);
    // An invalid colour draws no frame. The frame is repainted even when the colour stays.
    void setFrameColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void showPopup() override;
    void hidePopup() override;

signals:
    void listOpened();
    void listClosed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_sorted;
    QColor m_frameColour;
};
