/*
 * Carries a Kurswahl between the data structure and the dialog's controls, and fits the exam lists
 * and check boxes to what the choice allows. The constructor looks the controls up once, and the
 * other methods work on the stored pointers. A code can only be selected once its entry is in the
 * list, so showOffer has to run before toControls when both the offer and the choice change.
 */
#include "ui/KurswahlExchange.h"

#include "core/KurswahlLists.h"
#include "ui/SelectionControls.h"
#include "uikit/DropDownList.h"
#include "uikit/TemplateDialog.h"

#include <QCheckBox>
#include <QHash>

#include <string>
#include <vector>

namespace
{

QString toQString(const std::string& code)
{
    return QString::fromStdString(code);
}

void showCode(DropDownList* list, const std::string& code)
{
    list->setCurrentIndex(list->findText(toQString(code), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void showEntries(DropDownList* list, const std::vector<std::string>& offered)
{
    // Counts rather than a set, so that repeated entries balance too. With D, E in the list and D,
    // M offered, D is matched and drops to 0, E becomes surplus and M stays at 1 to be added.
    // Entries that stay are not touched, so a selected one is not removed and added again.
    QHash<QString, int> wanted;
    for (const std::string& code : offered)
        ++wanted[toQString(code)];

    QStringList surplus;
    for (int i = 0; i < list->count(); ++i) {
        const QString entry = list->itemText(i);
        if (wanted.value(entry) > 0)
            --wanted[entry];
        else
            surplus.append(entry);
    }
    // Removal waits until the scan is over, because taking an entry out during it would shift the
    // indexes still to be read.
    for (const QString& entry : surplus)
        list->removeEntry(entry);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        for (int n = 0; n < it.value(); ++n)
            list->addEntry(it.key());
    }
}

} // namespace

KurswahlExchange::KurswahlExchange(const TemplateDialog& dialog)
    : m_religion(dialog.control<QCheckBox>(selection::kReligion)),
      m_ethik(dialog.control<QCheckBox>(selection::kEthik)),
      m_franzBelegt(dialog.control<QCheckBox>(selection::kFranzBelegt)),
      m_franzFreiwillig(dialog.control<QCheckBox>(selection::kFranzFreiwillig))
{
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        m_lists[i] = dialog.control<DropDownList>(selection::kAllLists[i]);
}

void KurswahlExchange::toControls(const Kurswahl& wahl)
{
    // The order has to match selection::kAllLists, from which m_lists was filled: code and list
    // are paired by index alone.
    const std::array<const std::string*, 5> codes{&wahl.lk1, &wahl.lk2, &wahl.pf3, &wahl.pf4, &wahl.pf5};
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        showCode(m_lists[i], *codes[i]);
    m_religion->setChecked(wahl.religion);
    m_ethik->setChecked(wahl.ethik);
    m_franzBelegt->setChecked(wahl.franzBelegt);
    m_franzFreiwillig->setChecked(wahl.franzFreiwillig);
}

void KurswahlExchange::fromControls(Kurswahl& wahl) const
{
    const std::array<std::string*, 5> codes{&wahl.lk1, &wahl.lk2, &wahl.pf3, &wahl.pf4, &wahl.pf5};
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        *codes[i] = m_lists[i]->selectedText().toStdString();
    wahl.religion = m_religion->isChecked();
    wahl.ethik = m_ethik->isChecked();
    wahl.franzBelegt = m_franzBelegt->isChecked();
    wahl.franzFreiwillig = m_franzFreiwillig->isChecked();
}

void KurswahlExchange::showOffer(const OfferedSubjects& offered)
{
    // The result of list is used without a null check, so these three ids have to be in kAllLists.
    showEntries(list(selection::kPf3List), offered.pf3);
    showEntries(list(selection::kPf4List), offered.pf4);
    showEntries(list(selection::kPf5List), offered.pf5);
}

void KurswahlExchange::showLocks(const Kurswahl& wahl)
{
    m_religion->setEnabled(canChangeReligion(wahl));
    m_ethik->setEnabled(canChangeEthik(wahl));
    m_franzFreiwillig->setEnabled(canChangeFranzFreiwillig(wahl));
}

DropDownList* KurswahlExchange::list(int id) const
{
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        if (selection::kAllLists[i] == id)
            return m_lists[i];
    }
    return nullptr;
}
