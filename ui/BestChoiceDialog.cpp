/*
 * Shows the best choice of counted semesters for a sheet, on request with assumed points in the
 * open semesters. The forecast controls lead to recompute(), which stores the outcome, updates the
 * texts through showOutcome() and only then emits outcomeChanged(). The constructor ends with the
 * same call, so outcome() can be read at once, but a listener connected later misses that first
 * signal. The dialog itself changes no ticks: after it is accepted, the caller takes the choice
 * from outcome().
 */
#include "ui/BestChoiceDialog.h"

#include "core/AssumedPoints.h"
#include "core/UniformPlanTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>

namespace
{

// Joins the names with commas; no cells give an empty text, whose label showOutcome() hides.
QString cellNames(const CNotenblatt& sheet, const std::vector<SemesterCell>& cells)
{
    QStringList names;
    for (const SemesterCell& cell : cells)
        names << QString::fromStdString(cellName(sheet, cell));
    return names.join(QStringLiteral(", "));
}

// A caption in the colour of its cells' mark in the grid, so that it explains the mark.
QLabel* markCaption(QWidget* parent, const QString& text, const QColor& colour)
{
    auto* caption = new QLabel(text, parent);
    // A label does not paint its background by default; without this the Window colour set below
    // would not show.
    caption->setAutoFillBackground(true);
    caption->setMargin(2);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::Window, colour);
    caption->setPalette(palette);
    return caption;
}

QLabel* wrappingLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Keeps characters such as < in a text literal instead of letting Qt guess rich text, and
    // keeps the line breaks of the rule list.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

BestChoiceDialog::BestChoiceDialog(const CNotenblatt& sheet, QWidget* parent)
    : QDialog(parent), m_sheet(sheet), m_heading(new QLabel(this)),
      m_result(wrappingLabel(this, QStringLiteral("bestChoiceResult"))),
      m_tickedCaption(markCaption(this, QStringLiteral("Einbringen:"), tickColour())),
      m_ticked(wrappingLabel(this, QStringLiteral("bestChoiceTicked"))),
      m_untickedCaption(markCaption(this, QStringLiteral("Nicht mehr einbringen:"), untickColour())),
      m_unticked(wrappingLabel(this, QStringLiteral("bestChoiceUnticked")))
{
    setObjectName(QStringLiteral("bestChoiceDialog"));
    setWindowTitle(QStringLiteral("Beste Wertung"));
    m_heading->setObjectName(QStringLiteral("bestChoiceHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    // The texts change with the forecast; the dialog follows them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_heading);
    layout->addWidget(m_result);
    auto* cells = new QFormLayout;
    cells->addRow(m_tickedCaption, m_ticked);
    cells->addRow(m_untickedCaption, m_unticked);
    layout->addLayout(cells);

    // Without open semesters there is nothing to assume: the controls are not created, and
    // showsForecast() answers false.
    if (hasOpenSemesters(sheet)) {
        m_forecast = new QCheckBox(QStringLiteral("Prognose: offene Halbjahre mit"), this);
        m_forecast->setObjectName(QStringLiteral("bestChoiceForecast"));
        m_assumedPoints = new QSpinBox(this);
        m_assumedPoints->setObjectName(QStringLiteral("bestChoiceAssumedPoints"));
        m_assumedPoints->setRange(0, 15);
        m_assumedPoints->setValue(defaultAssumedPoints(sheet));
        auto* forecast = new QHBoxLayout;
        forecast->addWidget(m_forecast);
        forecast->addWidget(m_assumedPoints);
        forecast->addWidget(new QLabel(QStringLiteral("Punkten annehmen"), this));
        forecast->addStretch();
        layout->addLayout(forecast);
        // Blank semesters count as under 5 points, so in the middle of the course the ticks as
        // they are rarely allow a choice: the dialog starts with the forecast of the plan.
        if (!bestCountedChoice(sheet).possible) {
            // The spin box and the note take the same plan and the same own points, so the note
            // fits the value the dialog starts with. It is written once and does not follow later
            // changes of the points.
            const UniformPlan plan = uniformPlan(sheet);
            const int own = defaultAssumedPoints(sheet);
            m_assumedPoints->setValue(plannedForecastPoints(plan, own));
            m_forecast->setChecked(true);
            auto* note = wrappingLabel(this, QStringLiteral("bestChoicePlanNote"));
            note->setText(QString::fromStdString(plannedForecastNote(plan, own)));
            layout->addWidget(note);
        }
        // Connected only after the starting values are set: a recompute() triggered by them would
        // reach showOutcome() before m_apply exists.
        connect(m_forecast, &QCheckBox::toggled, this, &BestChoiceDialog::recompute);
        connect(m_assumedPoints, &QSpinBox::valueChanged, this, &BestChoiceDialog::recompute);
    }

    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(QStringLiteral("Übernehmen"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("bestChoiceApply"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bestChoiceCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Comes last because showOutcome() uses the labels, the forecast controls and the apply
    // button.
    recompute();
}

bool BestChoiceDialog::showsForecast() const
{
    return m_forecast != nullptr && m_forecast->isChecked();
}

void BestChoiceDialog::recompute()
{
    // The assumed points go into the sheet passed on, while m_sheet keeps its blanks. With 8 in
    // the spin box the open semesters are judged at 8 points; clearing the forecast box returns to
    // the real sheet.
    m_outcome = bestChoiceOutcome(showsForecast() ? withAssumedPoints(m_sheet, m_assumedPoints->value()) : m_sheet);
    showOutcome();
    // After the texts are set, because BestChoiceCommand answers by measuring the dialog to keep
    // it on the screen.
    emit outcomeChanged(m_outcome);
}

void BestChoiceDialog::showOutcome()
{
    // The spin box is read only in the forecast branch, since it does not exist for a sheet
    // without open semesters.
    m_heading->setText(
        showsForecast()
            ? QStringLiteral("Prognose mit %1 Punkten in den offenen Halbjahren").arg(m_assumedPoints->value())
            : QStringLiteral("Beste Wahl der eingebrachten Grundkurs-Halbjahre"));
    const CountedChoice& choice = m_outcome.choice;
    const std::vector<SemesterCell> ticked = ticksAdded(choice);
    const std::vector<SemesterCell> unticked = ticksRemoved(choice);
    // Three cases: no admissible choice lists each unmet rule on its own line, ticks that are
    // already best say so, and otherwise the gain is named.
    if (!choice.possible) {
        QStringList lines{QString::fromUtf8(kNothingAdmissibleText)};
        for (const std::string& rule : unmetRuleTexts(choice))
            lines << QStringLiteral("– ") + QString::fromStdString(rule);
        m_result->setText(lines.join(QLatin1Char('\n')));
    } else if (m_outcome.alreadyBest()) {
        m_result->setText(QString::fromUtf8(kAlreadyBestText));
    } else {
        m_result->setText(QString::fromStdString(gainText(m_outcome)));
    }
    m_ticked->setText(cellNames(m_sheet, ticked));
    m_unticked->setText(cellNames(m_sheet, unticked));
    // Caption and names are hidden together: a choice that adds two cells and removes none shows
    // only the first row.
    m_tickedCaption->setVisible(!ticked.empty());
    m_ticked->setVisible(!ticked.empty());
    m_untickedCaption->setVisible(!unticked.empty());
    m_unticked->setVisible(!unticked.empty());
    // Enabled only when applying would improve something. A choice found with the forecast may be
    // applied as well.
    m_apply->setEnabled(choice.possible && !m_outcome.alreadyBest());
}
