#pragma once

#include "core/Kurswahl.h"
#include "core/SubjectCatalogue.h"

#include <array>

class TemplateDialog;
class DropDownList;
class QCheckBox;

// The course-selection dialog's data exchange: the five codes of a Kurswahl with its five
// drop-down lists, its four flags with their check boxes. The kind of the fifth exam and the
// science course belong to the radio buttons' handlers and are not exchanged here.
class KurswahlExchange
{
public:
    explicit KurswahlExchange(const TemplateDialog& dialog);

    // A list selects the entry that carries the code; a code the list does not hold (an empty
    // one, or "NB" from a fresh sheet) leaves it without a choice.
    void toControls(const Kurswahl& wahl);
    // A list without a choice reads as an empty code.
    void fromControls(Kurswahl& wahl) const;

    // Brings the three exam lists in line with the offer, each entry once and sorted. A chosen
    // entry that is no longer offered leaves its list without a choice.
    void showOffer(const OfferedSubjects& offered);
    // Enables the check boxes that the choice lets the user change.
    void showLocks(const Kurswahl& wahl);

    DropDownList* list(int id) const;

private:
    std::array<DropDownList*, 5> m_lists{};
    QCheckBox* m_religion;
    QCheckBox* m_ethik;
    QCheckBox* m_franzBelegt;
    QCheckBox* m_franzFreiwillig;
};
