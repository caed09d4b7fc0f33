#include "ui/SimplifiedEntryCommand.h"

#include "core/SetAllPoints.h"
#include "core/SubjectCodes.h"
#include "core/VereinfNoteneingabe.h"
#include "ui/VereinfNoteneingDlg.h"
#include "ui/ZensioView.h"
#include "uikit/MessageBoxService.h"

void runSimplifiedEntry(QWidget* frame, CZensioView& view)
{
    if (view.sheet().row(0).code() == code::kNB) {
        showMessageBox(frame, withoutUnderscores(QString::fromUtf8(kChooseCoursesFirstText)), QStringLiteral("Error"),
                       MessageIcon::Error);
        return;
    }
    // Points picked in the form since the last tick belong to the sheet that the dialog shows
    // and writes back.
    view.exchange(CZensioView::Direction::FromControls);

    CVereinfNoteneingDlg dialog(frame);
    dialog.entry() = prepareVereinfNoteneingabe(view.sheet());
    if (dialog.exec() == QDialog::Accepted)
        transferVereinfNoteneingabe(dialog.entry(), dialog.semesterChosen(), view.sheet());
    view.exchange(CZensioView::Direction::ToControls);
}
