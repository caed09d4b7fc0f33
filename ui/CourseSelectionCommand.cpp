/*
 * Choosing courses is a round trip: the controls are read into the sheet, the sheet's choice goes
 * into the dialog, and after OK the dialog's choice rebuilds the sheet, which is then shown and
 * evaluated. Cancelling ends the trip after the reading half. The version query is held once for
 * the whole program, so it applies to every form's command.
 */
#include "ui/CourseSelectionCommand.h"

#include "core/KurswahlFromSheet.h"
#include "core/KurswahlUebernehmen.h"
#include "core/RuleMessages.h"
#include "ui/FormControls.h"
#include "ui/Pruefungsfachwaehlen.h"
#include "ui/ServiceMessageBox.h"
#include "ui/ZensioView.h"
#include "uikit/MessageBoxService.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace
{

CourseSelectionCommand::VersionQuery s_versionQuery;

std::optional<ServiceMessage> outdatedMessage()
{
    // Calling an empty std::function throws, so an unset query has to be caught here; it counts as
    // "not outdated".
    if (s_versionQuery)
        return s_versionQuery();
    return std::nullopt;
}

} // namespace

CourseSelectionCommand::CourseSelectionCommand(CZensioView& view)
    : m_view(view), m_dialog(std::make_unique<Pruefungsfachwaehlen>(&view))
{
}

// Defined here because the unique_ptr can delete the dialog only where its class is complete; the
// header merely declares it.
CourseSelectionCommand::~CourseSelectionCommand() = default;

void CourseSelectionCommand::setVersionQuery(VersionQuery query)
{
    s_versionQuery = std::move(query);
}

void CourseSelectionCommand::renewDialog()
{
    m_dialog = std::make_unique<Pruefungsfachwaehlen>(&m_view);
}

void CourseSelectionCommand::run()
{
    if (const auto outdated = outdatedMessage()) {
        showServiceMessage(&m_view, *outdated);
        return;
    }

    // readKurswahl works on the sheet, so entries still standing in the controls have to reach it
    // first.
    m_view.exchange(CZensioView::Direction::FromControls);
    const std::vector<std::string> migrations = readKurswahl(m_view.sheet(), m_dialog->kurswahl());
    for (const std::string& message : migrations)
        showMessageBox(&m_view, QString::fromStdString(message), QString(), MessageIcon::Warning);
    m_dialog->setOpensOnSheet();

    if (m_dialog->exec() != QDialog::Accepted) {
        // The migration stays in the sheet; the form shows it.
        if (!migrations.empty())
            m_view.exchange(CZensioView::Direction::ToControls);
        return;
    }
    takeOverChoice();
}

void CourseSelectionCommand::takeOverChoice()
{
    CNotenblatt& sheet = m_view.sheet();
    // The attest items are removed while the sheet holds the old choice and added again once it
    // holds the new one, so the two calls must stay on either side of the rebuild.
    m_view.setAttestItems(CZensioView::AttestChange::Remove);
    KurswahlUebernehmen(m_dialog->kurswahl(), sheet);
    m_view.setAttestItems(CZensioView::AttestChange::Add);
    m_view.applyGridControlStates(GridMode::Selection);
    updateFifthExamLabel(sheet);
    m_view.exchange(CZensioView::Direction::ToControls);

    RuleMessageList reminders;
    addSelectionReminders(sheet, reminders);
    for (int number : reminders.numbers())
        m_view.addRuleMessage(number);

    m_view.startEvaluation();
    m_view.announceEdit();
    focusFirstPointsList();
}

// The next step is entering points, so the keyboard goes there rather than back to the button.
void CourseSelectionCommand::focusFirstPointsList()
{
    for (int r = 0; r < kGridRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            QWidget* list = m_view.control(form::pointsListId(r, q));
            // Visibility is asked relative to the form, so a list hidden by a container in between
            // is passed over even if the form itself is not on screen. If no list qualifies, the
            // focus stays where it was.
            if (list != nullptr && list->isEnabled() && list->isVisibleTo(&m_view)) {
                list->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
}
