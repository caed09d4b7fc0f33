#pragma once

#include "core/VereinfNoteneingabe.h"
#include "uikit/TemplateDialog.h"

#include <QSet>

#include <array>

// The simplified grade entry (template 316): one column per subject with its heading and up to
// four entry fields, and the check boxes "Q1" to "Q4" of the semesters to write back. OK takes
// the fields into the values; the caller then transfers them into the sheet.
class CVereinfNoteneingDlg : public TemplateDialog
{
    Q_OBJECT
public:
    enum class Direction { ToControls, FromControls };

    static constexpr int kTemplateId = 316;
    static constexpr int kNoField = 0;

    explicit CVereinfNoteneingDlg(QWidget* parent = nullptr);

    VereinfNoteneingabe& entry() { return m_entry; }
    const VereinfNoteneingabe& entry() const { return m_entry; }
    std::array<int, 4>& semesterChosen() { return m_semesterChosen; }
    const std::array<int, 4>& semesterChosen() const { return m_semesterChosen; }
    bool firstExchange() const { return m_firstExchange; }

    // The field numbers of a column: its heading, and its Q1 to Q4 fields (kNoField for none).
    static int headingId(int column);
    static int entryId(int column, int q);

    // The data exchange between the values and the fields; the first one also shows or hides
    // the fields of column 1 by its code.
    void exchange(Direction direction);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool isShown(int column) const;
    void showAdditionalColumnFields();
    // Only ticked semesters are taken over, so the fields of the others are greyed until ticked.
    void enableSemesterFields(int q);

    VereinfNoteneingabe m_entry;
    std::array<int, 4> m_semesterChosen{};
    bool m_firstExchange = true;
    // The fields the template itself disables; a tick does not enable them.
    QSet<int> m_fixedDisabled;
};
