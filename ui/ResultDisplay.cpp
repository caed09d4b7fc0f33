/*
 * Writes the evaluation's figures into the form's result fields and colours them as they are
 * written. Numbers and grades become text and pass through setField(), while the verdict label has
 * its own path; both end in applyColour(), which judges the text just shown. The constructor looks
 * the controls up by number once, and later calls use the kept pointers, so the controls must
 * outlive this object. m_red remembers the last colour decision for each coloured field, so that a
 * palette is set only when the decision changes.
 */
#include "ui/ResultDisplay.h"

#include "core/ResultColours.h"
#include "core/SheetEvaluation.h"
#include "ui/FormControls.h"
#include "uikit/ControlMap.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace
{

// Tells applyColour() which rule judges a control. Fields without a rule, such as the single LK
// sums, give nullopt and keep the palette they have.
std::optional<ResultField> colouredField(int id)
{
    switch (id) {
    case form::kExamBlockField:
        return ResultField::ExamBlock;
    case form::kLkBlockTotalField:
        return ResultField::LkBlockTotal;
    case form::kGkSumField:
        return ResultField::GkBlockSum;
    case form::kGkCountField:
        return ResultField::GkCount;
    case form::kTotalField:
        return ResultField::Total;
    case form::kGradeField:
        return ResultField::Grade;
    case form::kResultText:
        return ResultField::Verdict;
    default:
        return std::nullopt;
    }
}

const QColor kRed(255, 0, 0);
const QString kResultGroupTitle = QStringLiteral("GESAMTERGEBNIS");
const QString kResultGroupName = QStringLiteral("Gesamtergebnis");
constexpr qreal kVerdictScale = 1.5;
// A point smaller than the form's 9 points, as the hint of a better choice.
constexpr qreal kOpenCellsScale = 8.0 / 9.0;

} // namespace

ResultDisplay::ResultDisplay(const ControlMap& controls)
    : m_verdict(controls.control<QLabel>(form::kResultText)),
      m_openCells(controls.control<QLabel>(form::kOpenCellsLine))
{
    // A screen reader gets this fixed name for the line, whatever text it shows.
    m_openCells->setAccessibleName(QStringLiteral("Noch offen"));
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id)
        m_fields.insert(id, controls.control<QLineEdit>(id));
    const std::pair<int, const char*> names[] = {
        {form::kExamBlockField, "Summe der Prüfungen"},
        {form::kFirstLkBlockField, "1. LK Q12"},
        {form::kFirstLkBlockField + 1, "1. LK Q34"},
        {form::kFirstLkBlockField + 2, "2. LK Q12"},
        {form::kFirstLkBlockField + 3, "2. LK Q34"},
        {form::kFirstLkBlockField + 4, "LK-Summe Q12"},
        {form::kFirstLkBlockField + 5, "LK-Summe Q34"},
        {form::kLkBlockTotalField, "Punkte der Leistungskurse"},
        {form::kGkSumField, "Punktesumme der Grundkurse"},
        {form::kGkCountField, "Eingebrachte Grundkurse von 24"},
        {form::kTotalField, "Gesamtpunkte"},
        {form::kGradeField, "Durchschnittsnote"},
    };
    // value() gives a null pointer for an unknown number, so each number in the table must lie in
    // the range that the loop above has filled.
    for (const auto& [id, name] : names)
        m_fields.value(id)->setAccessibleName(QString::fromUtf8(name));
    for (QWidget* control : controls.inOrder()) {
        auto* group = qobject_cast<QGroupBox*>(control);
        // The group is found by its title, so the constant must match the form's text exactly.
        // Without a match m_resultGroup stays null and setVerdict() skips the announcement.
        if (group != nullptr && group->title() == kResultGroupTitle)
            m_resultGroup = group;
    }
}

void ResultDisplay::setField(int id, const QString& text)
{
    QLineEdit* field = m_fields.value(id);
    // An unchanged text is not set again, which spares the field a needless update when the
    // evaluation runs repeatedly.
    if (field->text() != text)
        field->setText(text);
    applyColour(id, field, QPalette::Text, text);
}

void ResultDisplay::setNumber(int id, int value)
{
    setField(id, QString::number(value));
}

void ResultDisplay::setVerdict(const QString& text)
{
    m_verdict->setText(text);
    // The group announces the verdict, so a screen reader need not find the label in it.
    if (m_resultGroup != nullptr)
        m_resultGroup->setAccessibleName(text.isEmpty() ? kResultGroupName
                                                        : kResultGroupName + QStringLiteral(": ") + text);
    applyColour(form::kResultText, m_verdict, QPalette::WindowText, text);
}

void ResultDisplay::followFormFont(const QFont& formFont)
{
    QFont font = formFont;
    font.setBold(true);
    // With a form font of 9 points the verdict gets 13.5 points and the line of open cells 8. The
    // form's font must be sized in points, since pointSizeF() is -1 for a font sized in pixels.
    font.setPointSizeF(formFont.pointSizeF() * kVerdictScale);
    m_verdict->setFont(font);
    QFont small = formFont;
    small.setPointSizeF(formFont.pointSizeF() * kOpenCellsScale);
    m_openCells->setFont(small);
}

void ResultDisplay::showOpenCells(const QString& line)
{
    if (m_openCells->text() != line)
        m_openCells->setText(line);
    m_openCells->setVisible(!line.isEmpty());
}

void ResultDisplay::showBlocks(const ReportFigures& figures)
{
    // Exams count from 1 in the field numbers but from 0 in the array: exam 1 takes
    // weightedExam[0].
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        setNumber(form::weightedExamFieldId(i), figures.weightedExam.at(static_cast<std::size_t>(i - 1)));
    setNumber(form::kExamBlockField, figures.examBlock);
    // Entry i goes to field kFirstLkBlockField + i, so the order of figures.lk must match the
    // order of the field numbers.
    for (std::size_t i = 0; i < figures.lk.size(); ++i)
        setNumber(form::kFirstLkBlockField + static_cast<int>(i), figures.lk[i]);
    setNumber(form::kGkSumField, figures.gkSum);
}

void ResultDisplay::showGkCount(int count)
{
    setNumber(form::kGkCountField, count);
}

void ResultDisplay::showReportFigures(const ReportFigures& figures)
{
    showBlocks(figures);
    setNumber(form::kTotalField, figures.total);
    showGrade(figures.grade);
}

void ResultDisplay::showGrade(float grade)
{
    setField(form::kGradeField, QString::fromStdString(gradeText(grade)));
}

void ResultDisplay::clearTotalAndGrade()
{
    setField(form::kTotalField, QString());
    setField(form::kGradeField, QString());
}

// The verdict is left as it is; its text changes only through setVerdict().
void ResultDisplay::clear()
{
    for (int id = form::kFirstResultField; id <= form::kLastResultField; ++id)
        setField(id, QString());
    showOpenCells(QString());
}

void ResultDisplay::applyColour(int id, QWidget* widget, QPalette::ColorRole role, const QString& text)
{
    const auto field = colouredField(id);
    if (!field)
        return;
    const bool red = showsInRed(*field, text.toStdString());
    const auto known = m_red.constFind(id);
    // The first call for a field finds no entry and so sets the palette even when the text is not
    // red. After that, a text that is red like the one before it returns here.
    if (known != m_red.constEnd() && known.value() == red)
        return;
    m_red.insert(id, red);
    // Only this role changes, so that a read-only field keeps its background.
    QPalette palette = widget->palette();
    // The default comes from the application's palette, because the widget's own palette may still
    // hold the red of an earlier text.
    palette.setColor(role, red ? kRed : QApplication::palette(widget).color(role));
    widget->setPalette(palette);
}
