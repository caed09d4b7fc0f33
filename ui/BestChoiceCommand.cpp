/*
 * Opens the best-choice dialog on the form's sheet and carries the accepted choice back into the
 * form's boxes. run() reads the controls into the sheet, marks the cells that would change and
 * marks them anew whenever the dialog reports another outcome; the marks go before the choice is
 * applied. run() and showHint() depend on the availability that refreshAvailability() last stored,
 * so that must follow the sheet first. The view is held by reference and must outlive the command.
 */
#include "ui/BestChoiceCommand.h"

#include "core/BestChoiceOutcome.h"
#include "ui/BestChoiceDialog.h"
#include "ui/FormControls.h"
#include "ui/ZensioView.h"
#include "uikit/DropDownList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace
{

const QColor kHintColour(0, 110, 0);
// A point smaller than the form's 9 points.
constexpr qreal kHintFontScale = 8.0 / 9.0;
constexpr int kGapBelowGrid = 24;

// The dialog grows with the forecast; all of it, its buttons included, stays on the screen.
void keepOnScreen(QDialog& dialog)
{
    // Lets the layout take in changed texts first, so that the size measured below is the new one.
    dialog.layout()->activate();
    dialog.adjustSize();
    const QScreen* screen = dialog.screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // Before the dialog is shown its frame is unknown; a title bar stands in for it.
    const QSize frame = dialog.isVisible()
                            ? dialog.frameGeometry().size()
                            : dialog.size() + QSize(0, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // right() is the last pixel inside, hence the + 1: on an area from 0 to 1919, a frame 400 wide
    // may start at 1520 at most. The max() keeps the bounds in order, as std::clamp requires, when
    // the dialog is larger than the screen; its left and top edges then stay visible.
    const QPoint place(std::clamp(dialog.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                       std::clamp(dialog.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    dialog.move(place);
}

} // namespace

BestChoiceCommand::BestChoiceCommand(CZensioView& view)
    : m_view(view), m_button(view.control<QPushButton>(form::kBestChoiceButton)),
      m_hint(view.control<QLabel>(form::kBetterChoiceHint))
{
    connect(m_button, &QPushButton::clicked, this, &BestChoiceCommand::run);
    followFormFont(m_hint->font());
    QPalette palette = m_hint->palette();
    palette.setColor(QPalette::WindowText, kHintColour);
    m_hint->setPalette(palette);
}

void BestChoiceCommand::followFormFont(const QFont& formFont)
{
    // The hint shares the row of the group's title: a little smaller, and green like a gain.
    QFont font = formFont;
    // Scaled from the form's font, not from the hint's current one, so repeated calls do not
    // shrink it further: 9 points give 8, 13.5 give 12.
    font.setPointSizeF(formFont.pointSizeF() * kHintFontScale);
    m_hint->setFont(font);
}

QCheckBox* BestChoiceCommand::countedBox(const SemesterCell& cell) const
{
    return m_view.control<QCheckBox>(form::countedBoxId(cell.row, cell.q));
}

DropDownList* BestChoiceCommand::pointsList(const SemesterCell& cell) const
{
    return m_view.control<DropDownList>(form::pointsListId(cell.row, cell.q));
}

void BestChoiceCommand::run()
{
    if (!m_available)
        return;
    // Ticks and points changed since the last tick belong to the sheet the choice starts from.
    m_view.exchange(CZensioView::Direction::FromControls);
    BestChoiceDialog dialog(m_view.sheet(), m_view.dialogOwner());
    // The lambda refers to the local dialog; the connection ends when the dialog is destroyed at
    // the end of run().
    connect(&dialog, &BestChoiceDialog::outcomeChanged, this, [this, &dialog](const BestChoiceOutcome& outcome) {
        highlight(outcome.choice);
        keepOnScreen(dialog);
    });
    // The dialog computed its first outcome in its constructor, before the connection existed, so
    // the first marks are set by hand.
    highlight(dialog.outcome().choice);
    placeBelowGrid(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    clearHighlight();
    if (accepted)
        apply(dialog.outcome().choice);
}

void BestChoiceCommand::placeBelowGrid(QDialog& dialog) const
{
    // Centred on the window the dialog would hide the very cells it marks.
    const QWidget* lastRow = m_view.control(form::subjectLabelId(kGridRows - 1));
    // Below the label of the grid's last row; where the screen ends too soon, keepOnScreen() moves
    // the dialog up again.
    dialog.move(lastRow->mapToGlobal(QPoint(0, lastRow->height() + kGapBelowGrid)));
    keepOnScreen(dialog);
}

// Carries over ticks only: points assumed in a forecast never reach the form. Cells that the
// choice leaves alone are not touched, and the edit is announced once, after the last box.
void BestChoiceCommand::apply(const CountedChoice& choice)
{
    for (const auto& [cells, counted] : {std::pair{ticksAdded(choice), true}, std::pair{ticksRemoved(choice), false}}) {
        for (const SemesterCell& cell : cells)
            countedBox(cell)->setChecked(counted);
    }
    m_view.announceEdit();
}

void BestChoiceCommand::highlight(const CountedChoice& choice)
{
    // Without this, a cell marked twice would store its marked palette as the original and keep
    // the colour for good.
    clearHighlight();
    for (const auto& [cells, colour] : {std::pair{ticksAdded(choice), BestChoiceDialog::tickColour()},
                                        std::pair{ticksRemoved(choice), BestChoiceDialog::untickColour()}}) {
        for (const SemesterCell& cell : cells) {
            DropDownList* list = pointsList(cell);
            m_highlighted.emplace_back(list, list->palette());
            QPalette marked = list->palette();
            // Styles differ in the role they paint a list's background with, so all three get the
            // colour.
            for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
                marked.setColor(role, colour);
            list->setPalette(marked);
        }
    }
}

void BestChoiceCommand::clearHighlight()
{
    for (const auto& [list, palette] : m_highlighted)
        list->setPalette(palette);
    m_highlighted.clear();
}

void BestChoiceCommand::refreshAvailability()
{
    const bool available = bestChoiceAvailable(m_view.sheet());
    // Set before the early return, so that a first call with nothing available greys the button
    // although m_available is already false.
    m_button->setEnabled(available);
    if (available == m_available)
        return;
    m_available = available;
    emit availabilityChanged(available);
}

void BestChoiceCommand::showHint(const CNotenblatt& sheet)
{
    if (!m_available) {
        hideHint();
        return;
    }
    const BestChoiceOutcome outcome = bestChoiceOutcome(sheet);
    if (!outcome.better()) {
        hideHint();
        return;
    }
    m_hint->setText(QString::fromStdString(betterChoiceHint(outcome)));
    m_hint->show();
}

void BestChoiceCommand::hideHint()
{
    m_hint->hide();
}
