#pragma once

#include "core/BestCountedChoice.h"
#include "core/Notenblatt.h"

#include <QObject>
#include <QPalette>

#include <utility>
#include <vector>

class CZensioView;
class DropDownList;
class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;

// "Beste Wertung" of button 1163 and the Extras menu: the dialog on the form's sheet, the cells
// it would change marked in the grid while it is open, its ticks set through the form's boxes on
// "Übernehmen" (the next tick evaluates them; the form's undo gives them back). On every tick it
// shows or hides the hint beside the GK count.
class BestChoiceCommand : public QObject
{
    Q_OBJECT
public:
    explicit BestChoiceCommand(CZensioView& view);

    // Once courses are chosen.
    bool available() const { return m_available; }
    void run();

    // Follows the form's sheet; the form calls it whenever it shows the sheet.
    void refreshAvailability();
    // The hint of a better choice for the sheet of this tick, or none.
    void showHint(const CNotenblatt& sheet);
    void hideHint();
    // The hint's font follows the form's zoom.
    void followFormFont(const QFont& formFont);

signals:
    void availabilityChanged(bool available);

private:
    QCheckBox* countedBox(const SemesterCell& cell) const;
    DropDownList* pointsList(const SemesterCell& cell) const;
    void placeBelowGrid(QDialog& dialog) const;
    void apply(const CountedChoice& choice);
    void highlight(const CountedChoice& choice);
    void clearHighlight();

    CZensioView& m_view;
    QPushButton* m_button;
    QLabel* m_hint;
    bool m_available = false;
    std::vector<std::pair<DropDownList*, QPalette>> m_highlighted;
};
