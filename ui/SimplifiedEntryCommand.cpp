/*
 * Runs the simplified grade entry as one command on the form's sheet. The form's entries go into
 * the sheet, the dialog works on a copy made from it, and OK transfers that copy back. The form is
 * then filled from the sheet again.
 */
#include "ui/SimplifiedEntryCommand.h"

#include "core/SetAllPoints.h"
#include "core/SubjectCodes.h"
#include "core/VereinfNoteneingabe.h"
#include "ui/VereinfNoteneingDlg.h"
#include "ui/ZensioView.h"
#include "uikit/MessageBoxService.h"

SimplifiedEntryCommand::SimplifiedEntryCommand(QWidget& frame, CZensioView& view) : m_frame(frame), m_view(view) {}

void SimplifiedEntryCommand::run()
{
    // The code kNB in the first row stands for a missing course selection.
    if (m_view.sheet().row(0).code() == code::kNB) {
        showMessageBox(&m_frame, withoutUnderscores(QString::fromUtf8(kChooseCoursesFirstText)),
                       QStringLiteral("Error"), MessageIcon::Error);
        return;
    }
    // Points picked in the form since the last tick belong to the sheet that the dialog shows
    // and writes back.
    m_view.exchange(CZensioView::Direction::FromControls);

    CVereinfNoteneingDlg dialog(&m_frame);
    dialog.entry() = prepareVereinfNoteneingabe(m_view.sheet());
    if (dialog.exec() != QDialog::Accepted) {
        m_view.exchange(CZensioView::Direction::ToControls);
        return;
    }
    transferVereinfNoteneingabe(dialog.entry(), dialog.semesterChosen(), m_view.sheet());
    m_view.exchange(CZensioView::Direction::ToControls);
    // Announced last, when the sheet and the form already agree; a cancelled dialog announces no
    // edit.
    m_view.announceEdit();
}
