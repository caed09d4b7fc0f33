/*
 * Moves a grade sheet's values into the form's widgets and back. The constructor looks the widgets
 * up once by control id and keeps the pointers, so the later methods work on arrays indexed by
 * grid row, quarter or exam. toControls fills the form, sets the message selection and then
 * renames the controls for screen readers; fromControls takes the opposite path into the same
 * sheet type. Text crosses between UTF-8 std::string and QString on the way, and the remarks also
 * change their line ends.
 */
#include "ui/FormExchange.h"

#include "core/SubjectCodes.h"
#include "ui/ResultDisplay.h"
#include "uikit/ControlMap.h"
#include "uikit/DropDownList.h"
#include "uikit/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

// Decodes UTF-8; the toStdString calls in readRemarks and fromControls encode it again, so umlauts
// survive the round trip.
QString fromSheet(const std::string& text)
{
    return QString::fromStdString(text);
}

// Rewriting an edit with its own text would move the cursor of a user who is typing in it.
void showText(QLineEdit* edit, const std::string& text)
{
    const QString shown = fromSheet(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

// Needs no comparison first, since a label has no cursor to lose.
void showText(QLabel* label, const std::string& text)
{
    label->setText(fromSheet(text));
}

// The file keeps the remarks' line breaks as CR LF, as a Windows edit gives them.
void showRemarks(QPlainTextEdit* edit, const std::string& remarks)
{
    QString shown = fromSheet(remarks);
    // toPlainText gives bare LF. With CR LF left in, remarks of several lines would differ from
    // the edit's text at each call, and setPlainText would reset the cursor and the undo history.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (edit->toPlainText() != shown)
        edit->setPlainText(shown);
}

// The inverse of showRemarks: "a", LF, "b" in the edit becomes "a", CR LF, "b" in the sheet.
std::string readRemarks(const QPlainTextEdit* edit)
{
    QString text = edit->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toStdString();
}

// Matches by the start of an entry, so the sheet's text may be shorter than the entry it selects.
void showPoints(DropDownList* list, const std::string& text)
{
    list->selectEntryStartingWith(fromSheet(text));
}

// A row's subject as a screen reader says it, or the row's place while no subject stands there.
QString subjectName(const CNotenblatt& sheet, int r)
{
    const std::string& shown = sheet.row(r).code();
    // kNB is the code that marks a row without a subject. Rows 0 and 1 then read "1. LK" and "2.
    // LK", and the count starts again at row 2, which gives "1. GK".
    if (shown != code::kNB)
        return fromSheet(shown);
    return r < 2 ? QStringLiteral("%1. LK").arg(r + 1) : QStringLiteral("%1. GK").arg(r - 1);
}

// Accepts null, because a grid cell may have no counted box. An unchanged name returns early, so
// that filling the form again does not announce the same names to a screen reader.
void nameFor(QWidget* control, const QString& name)
{
    if (control == nullptr || control->accessibleName() == name)
        return;
    control->setAccessibleName(name);
    // On Linux a list's name is its chosen entry, so its meaning goes into the description.
    if (qobject_cast<QComboBox*>(control) != nullptr)
        control->setAccessibleDescription(name);
}

} // namespace

FormExchange::FormExchange(const ControlMap& controls, ResultDisplay& results)
    : m_studentName(controls.control<QLineEdit>(form::kStudentName)),
      m_className(controls.control<QLineEdit>(form::kClassName)),
      m_remarks(controls.control<QPlainTextEdit>(form::kRemarks)),
      m_admissionText(controls.control<QLabel>(form::kAdmissionText)),
      m_fifthExamLabel(controls.control<QLabel>(form::kFifthExamLabel)),
      m_resultText(controls.control<QLabel>(form::kResultText)), m_results(results),
      m_messages(controls.control<ListBox>(form::kMessageList))
{
    // The id helpers take the int row and quarter, while the arrays want std::size_t, hence the
    // casts here and in the loops below.
    for (int r = 0; r < kGridRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        m_subjects[row] = controls.control<QLabel>(form::subjectLabelId(r));
        for (int q = 0; q < 4; ++q) {
            const auto cell = static_cast<std::size_t>(q);
            m_points[row][cell] = controls.control<DropDownList>(form::pointsListId(r, q));
            m_counted[row][cell] = controls.control<QCheckBox>(form::countedBoxId(r, q));
        }
    }
    // The exam ids count from 1 and the array from 0: exam 5 lands in slot 4.
    for (int i = 1; i <= 5; ++i)
        m_examSubjects[static_cast<std::size_t>(i - 1)] = controls.control<QLabel>(form::examSubjectLabelId(i));
    for (std::size_t i = 0; i < m_written.size(); ++i)
        m_written[i] = controls.control<DropDownList>(form::kWrittenExamLists[i]);
    for (std::size_t i = 0; i < m_oral.size(); ++i)
        m_oral[i] = controls.control<DropDownList>(form::kOralExamLists[i]);
    // These fields are looked up to be named in nameControls; neither toControls nor fromControls
    // touches their text.
    for (int i = 1; i <= 5; ++i)
        m_weighted[static_cast<std::size_t>(i - 1)] = controls.control<QLineEdit>(form::weightedExamFieldId(i));
    // These four names do not depend on the sheet, so they are set once here; names that contain a
    // subject wait for nameControls.
    nameFor(m_studentName, QStringLiteral("Name"));
    nameFor(m_className, QStringLiteral("Klasse"));
    nameFor(m_remarks, QStringLiteral("Bemerkungen"));
    nameFor(m_messages, QStringLiteral("Meldungen"));
}

// Takes the subjects from the sheet, not from the labels, so it does not matter whether the labels
// are already filled. It has to run again whenever a subject changes, which toControls does by
// calling it last.
void FormExchange::nameControls(const CNotenblatt& sheet)
{
    for (int r = 0; r < kGridRows; ++r) {
        const auto index = static_cast<std::size_t>(r);
        const QString subject = subjectName(sheet, r);
        for (int q = 0; q < 4; ++q) {
            const auto cell = static_cast<std::size_t>(q);
            // Quarters count from 0 in the arrays and from 1 in the spoken name: cell 0 is "Q1".
            nameFor(m_points[index][cell], QStringLiteral("Punkte %1 Q%2").arg(subject).arg(q + 1));
            nameFor(m_counted[index][cell], QStringLiteral("Wertung %1 Q%2").arg(subject).arg(q + 1));
        }
    }
    // Exam i belongs to grid row i, the same pairing toControls uses for the exam subject labels.
    // The loop runs over the five oral lists and the guard stops the three written ones at index
    // 2.
    for (std::size_t i = 0; i < m_oral.size(); ++i) {
        const QString subject = subjectName(sheet, static_cast<int>(i));
        if (i < m_written.size())
            nameFor(m_written[i], QStringLiteral("Schriftliche Prüfung %1").arg(subject));
        nameFor(m_oral[i], QStringLiteral("Mündliche Prüfung %1").arg(subject));
        nameFor(m_weighted[i], QStringLiteral("Gewichtete Prüfungspunkte %1").arg(subject));
    }
}

// at() throws std::out_of_range for a bad row or quarter. A negative int turns into a huge
// std::size_t and is caught the same way.
DropDownList* FormExchange::pointsList(int row, int q) const
{
    return m_points.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(q));
}

// Checks its range like pointsList, but may return null for a cell without a box, so callers have
// to test the result.
QCheckBox* FormExchange::countedBox(int row, int q) const
{
    return m_counted.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(q));
}

void FormExchange::toControls(const CNotenblatt& sheet, const QString& selectedMessage)
{
    showText(m_studentName, sheet.studentName);
    showText(m_className, sheet.className);
    showRemarks(m_remarks, sheet.remarks);
    showText(m_admissionText, sheet.admissionText);
    showText(m_fifthExamLabel, sheet.fifthExamLabel);
    // Goes through the result display instead of the label, so that the colour changes together
    // with the text. fromControls reads the text back from the label itself.
    m_results.setVerdict(fromSheet(sheet.resultText));
    for (int r = 0; r < kGridRows; ++r) {
        const CFach& row = sheet.row(r);
        const auto index = static_cast<std::size_t>(r);
        showText(m_subjects[index], row.code());
        if (r < 5)
            showText(m_examSubjects[index], row.code());
        for (int q = 0; q < 4; ++q) {
            const auto cell = static_cast<std::size_t>(q);
            showPoints(m_points[index][cell], row.cell(q).pointsText());
            // A value other than 1 shows as unchecked, and fromControls then stores it as 0.
            if (QCheckBox* box = m_counted[index][cell])
                box->setChecked(row.cell(q).counted() == 1);
        }
    }
    for (std::size_t i = 0; i < m_written.size(); ++i)
        showPoints(m_written[i], sheet.writtenExam[i]);
    for (std::size_t i = 0; i < m_oral.size(); ++i)
        showPoints(m_oral[i], sheet.oralExam[i]);
    showSelectedMessage(selectedMessage);
    nameControls(sheet);
}

// Until the user chooses a message, the first one is only the list's current entry: shown as
// selected, it looked chosen although nothing was marked.
void FormExchange::showSelectedMessage(const QString& selectedMessage)
{
    // An empty string means that the user has not chosen a message yet.
    if (!selectedMessage.isEmpty()) {
        m_messages->selectEntryStartingWith(selectedMessage);
        return;
    }
    m_messages->clearSelection();
    // NoUpdate moves the current entry without selecting it, which would undo the clearSelection
    // above. An empty list gets row -1, meaning no current entry.
    m_messages->setCurrentRow(m_messages->count() > 0 ? 0 : -1, QItemSelectionModel::NoUpdate);
}

// Overwrites the sheet's fields with what the widgets hold and validates nothing. Subject codes
// and weighted exam points are not read, so the sheet keeps its own.
void FormExchange::fromControls(CNotenblatt& sheet, QString& selectedMessage) const
{
    sheet.studentName = m_studentName->text().toStdString();
    sheet.className = m_className->text().toStdString();
    sheet.remarks = readRemarks(m_remarks);
    sheet.admissionText = m_admissionText->text().toStdString();
    sheet.fifthExamLabel = m_fifthExamLabel->text().toStdString();
    sheet.resultText = m_resultText->text().toStdString();
    for (int r = 0; r < kGridRows; ++r) {
        CFach& row = sheet.row(r);
        const auto index = static_cast<std::size_t>(r);
        for (int q = 0; q < 4; ++q) {
            const auto cell = static_cast<std::size_t>(q);
            row.cell(q).setPointsText(m_points[index][cell]->selectedText().toStdString());
            // Without a box the sheet keeps the cell's counted value as it was.
            if (const QCheckBox* box = m_counted[index][cell])
                row.cell(q).setCounted(box->isChecked() ? 1 : 0);
        }
    }
    for (std::size_t i = 0; i < m_written.size(); ++i)
        sheet.writtenExam[i] = m_written[i]->selectedText().toStdString();
    for (std::size_t i = 0; i < m_oral.size(); ++i)
        sheet.oralExam[i] = m_oral[i]->selectedText().toStdString();
    selectedMessage = m_messages->selectedText();
}
