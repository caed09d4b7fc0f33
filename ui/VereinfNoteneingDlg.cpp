/*
 * Moves the simplified grade entry between a VereinfNoteneingabe and the dialog's fields. The
 * caller fills entry() before exec(); showing the dialog copies the values into the fields, and
 * accept() copies them back, after which the caller reads entry() and semesterChosen(). The table
 * kFields ties each column and semester to a control number, and the loops here go through it. The
 * semester boxes decide which fields can be edited, but exchange() carries the texts of unticked
 * semesters as well.
 */
#include "ui/VereinfNoteneingDlg.h"

#include "uikit/GreyedLook.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QShowEvent>

namespace
{

constexpr int kAdditionalColumn = 1;
constexpr std::array<int, 4> kSemesterBoxes{1088, 1089, 1090, 1091};

// The entries stand in the order Q1 to Q4, and kNoField marks a semester for which the column has
// no field.
struct ColumnFields {
    int heading;
    std::array<int, 4> entries;
};

// By column index; the physics and the biology column share their fields.
constexpr std::array<ColumnFields, VereinfNoteneingabe::kColumns> kFields{{
    {1093, {1092, 1105, 1118, 1131}},
    {1106, {CVereinfNoteneingDlg::kNoField, 1156, 1119, 1132}},
    {1108, {1094, 1107, 1120, 1133}},
    {1128, {1155, 1154, 1121, 1134}},
    {1141, {1153, 1109, 1122, 1135}},
    {1144, {1152, 1110, 1123, 1136}},
    {1145, {1098, 1111, 1124, 1137}},
    {1146, {1099, 1112, 1125, 1138}},
    {1147, {1100, 1113, 1126, 1139}},
    {1148, {1101, 1114, 1127, 1140}},
    {1149, {1102, 1115, CVereinfNoteneingDlg::kNoField, CVereinfNoteneingDlg::kNoField}},
    {1150, {1103, 1116, 1129, 1142}},
    {1151, {1104, 1117, 1130, 1143}},
    {1147, {1100, 1113, 1126, 1139}},
}};

const ColumnFields& fields(int column)
{
    // at() throws for a column outside the table instead of reading past it.
    return kFields.at(static_cast<std::size_t>(column));
}

void exchangeText(QLineEdit* edit, std::string& value, CVereinfNoteneingDlg::Direction direction)
{
    if (direction == CVereinfNoteneingDlg::Direction::ToControls)
        edit->setText(QString::fromStdString(value));
    else
        value = edit->text().toStdString();
}

} // namespace

CVereinfNoteneingDlg::CVereinfNoteneingDlg(QWidget* parent) : TemplateDialog(kTemplateId, parent)
{
    // The values of an unticked semester are to be read, only not to be changed.
    makeDisabledTextReadable(this);
    // The headings only name the columns; Tab goes from entry field to entry field.
    for (int column = 0; column < VereinfNoteneingabe::kColumns; ++column) {
        control(headingId(column))->setFocusPolicy(Qt::NoFocus);
        for (int q = 0; q < 4; ++q) {
            // The fields disabled by the template must be collected before the first
            // enableSemesterFields() call. That call greys the unticked semesters, and their
            // fields would otherwise be taken for permanently disabled ones.
            const int id = entryId(column, q);
            if (id != kNoField && !control(id)->isEnabled())
                m_fixedDisabled.insert(id);
        }
    }
    for (int q = 0; q < 4; ++q) {
        connect(control<QCheckBox>(kSemesterBoxes.at(static_cast<std::size_t>(q))), &QCheckBox::toggled, this,
                [this, q] { enableSemesterFields(q); });
        // toggled is emitted only on a change, so the starting state of each box has to be applied
        // by hand.
        enableSemesterFields(q);
    }
}

void CVereinfNoteneingDlg::enableSemesterFields(int q)
{
    const bool ticked = control<QCheckBox>(kSemesterBoxes.at(static_cast<std::size_t>(q)))->isChecked();
    for (int column = 0; column < VereinfNoteneingabe::kColumns; ++column) {
        const int id = entryId(column, q);
        if (id != kNoField && !m_fixedDisabled.contains(id))
            control(id)->setEnabled(ticked);
    }
}

int CVereinfNoteneingDlg::headingId(int column)
{
    return fields(column).heading;
}

int CVereinfNoteneingDlg::entryId(int column, int q)
{
    return fields(column).entries.at(static_cast<std::size_t>(q));
}

// The physics and biology columns name the same controls, so only one of them may take part in an
// exchange. With both, the later column would overwrite the earlier one's texts in the fields, and
// the way back would put the same texts into both.
bool CVereinfNoteneingDlg::isShown(int column) const
{
    if (column == VereinfNoteneingabe::kPhysicsColumn)
        return m_entry.showPhysics;
    if (column == VereinfNoteneingabe::kBiologyColumn)
        return !m_entry.showPhysics;
    return true;
}

void CVereinfNoteneingDlg::showAdditionalColumnFields()
{
    // Starts at index 1, Q2, because this column has no field for Q1.
    const AdditionalColumnFields shown = additionalColumnFields(m_entry.columns[kAdditionalColumn].code);
    control(entryId(kAdditionalColumn, 1))->setVisible(shown.q2);
    control(entryId(kAdditionalColumn, 2))->setVisible(shown.q3);
    control(entryId(kAdditionalColumn, 3))->setVisible(shown.q4);
}

void CVereinfNoteneingDlg::exchange(Direction direction)
{
    // The visibility is settled once, from the code that entry() holds at that moment, so the
    // entry must be filled before the first exchange. It also comes before any field text can
    // replace the code.
    if (m_firstExchange) {
        showAdditionalColumnFields();
        m_firstExchange = false;
    }
    for (int column = 0; column < VereinfNoteneingabe::kColumns; ++column) {
        if (!isShown(column))
            continue;
        CNotenSpalte& values = m_entry.columns.at(static_cast<std::size_t>(column));
        exchangeText(control<QLineEdit>(headingId(column)), values.code, direction);
        for (int q = 0; q < 4; ++q) {
            const int id = entryId(column, q);
            if (id != kNoField)
                exchangeText(control<QLineEdit>(id), values.entries.at(static_cast<std::size_t>(q)), direction);
        }
    }
    for (std::size_t q = 0; q < kSemesterBoxes.size(); ++q) {
        auto* box = control<QCheckBox>(kSemesterBoxes[q]);
        if (direction == Direction::ToControls)
            box->setChecked(m_semesterChosen[q] != 0);
        else
            m_semesterChosen[q] = box->isChecked() ? 1 : 0;
    }
}

void CVereinfNoteneingDlg::accept()
{
    // The values are taken before the dialog closes, so they are ready when exec() returns.
    // Cancelling does not come through here and leaves them as they were.
    exchange(Direction::FromControls);
    TemplateDialog::accept();
}

void CVereinfNoteneingDlg::showEvent(QShowEvent* event)
{
    // The fields are filled each time the dialog opens, from the sheet as it stands then.
    if (!event->spontaneous())
        exchange(Direction::ToControls);
    TemplateDialog::showEvent(event);
}
