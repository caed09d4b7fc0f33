#pragma once

#include "core/BestChoiceOutcome.h"
#include "core/Notenblatt.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// "Beste Wertung": the best choice of the counted GK semesters for a sheet, its gain, the
// cells it would tick and untick, and, while semesters are still blank, the forecast with
// assumed points; when the ticks as they are allow no choice, it starts with the plan's forecast
// and says why. The dialog only shows; the command applies the choice.
class BestChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    BestChoiceDialog(const CNotenblatt& sheet, QWidget* parent = nullptr);

    // The marks of the cells to tick and to untick, in the grid and beside the lists here.
    static QColor tickColour() { return {170, 225, 170}; }
    static QColor untickColour() { return {250, 200, 150}; }

    // The outcome shown now: of the sheet, or of its forecast while that is chosen.
    const BestChoiceOutcome& outcome() const { return m_outcome; }
    bool showsForecast() const;

signals:
    // Whenever the forecast changes the choice.
    void outcomeChanged(const BestChoiceOutcome& outcome);

private:
    void recompute();
    void showOutcome();

    CNotenblatt m_sheet;
    BestChoiceOutcome m_outcome;
    QLabel* m_heading;
    QLabel* m_result;
    QLabel* m_tickedCaption;
    QLabel* m_ticked;
    QLabel* m_untickedCaption;
    QLabel* m_unticked;
    QCheckBox* m_forecast = nullptr;
    QSpinBox* m_assumedPoints = nullptr;
    QPushButton* m_apply;
};
