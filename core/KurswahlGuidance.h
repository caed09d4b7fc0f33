#pragma once

#include "core/Kurswahl.h"
#include "core/KurswahlPruefen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a choice still allows before the user runs into a refusal on OK.
//
// A field of the choice is open while its control shows no choice: a list without a chosen entry
// (an empty code, "NB", or a code the list does not offer for the choice), religion and ethics
// both unticked, no kind of the fifth exam. The science course and the French boxes always show a
// choice and stay as they are. A completion fills every open field the way the dialog can: each
// list with an entry that offeredSubjects gives it for the completed choice, religion or ethics,
// and one of the three kinds; the three exam subjects stay pairwise different, as the lists keep
// them.

// The completions of one choice and how KurswahlPruefen, with the count of
// PflichtHalbjahreZaehlen, judges them.
struct CompletionOutlook {
    std::int64_t completions = 0;
    std::int64_t accepted = 0;
    // While none is accepted: the rule by which KurswahlPruefen has refused every completion once
    // it has tried the rules up to this one in its order, so the one the user runs into however
    // the choice is completed; MandatorySemesters with the smallest count among the completions it
    // refuses. A choice without any completion (two exam subjects alike, as only a sheet can bring
    // them) is refused for its exam subjects, AllExamsChosen. None while one is accepted.
    CourseRule refusingRule = CourseRule::None;
    // The count of mandatory semesters that a MandatorySemesters refusal names; 0 with any other.
    int pflichtAnzahl = 0;

    bool possible() const { return accepted > 0; }
};

enum class OpenField { Lk1, Lk2, Pf3, Pf4, Pf5, Denomination, ArtPf5 };

struct EntryOutlook {
    std::string code;
    CompletionOutlook outlook;
};

// The outlook of the choice and of every control: the choice as the dialog's handlers leave it
// (KurswahlLists) once the control is chosen. An entry is picked in its list, a box is ticked, a
// radio button is selected; a box ticked already or a button selected already leaves the choice
// as it stands, and a box the dialog does not let the user tick has no outlook.
struct KurswahlGuidance {
    CompletionOutlook choice;
    // The open fields in the dialog's order; every accepted completion fills them all.
    std::vector<OpenField> stillToChoose;
    // The entries of the five lists, each in the order offeredSubjects gives them for the choice.
    std::vector<EntryOutlook> lk1;
    std::vector<EntryOutlook> lk2;
    std::vector<EntryOutlook> pf3;
    std::vector<EntryOutlook> pf4;
    std::vector<EntryOutlook> pf5;
    std::optional<CompletionOutlook> religion;
    std::optional<CompletionOutlook> ethik;
    std::optional<CompletionOutlook> franzBelegt;
    std::optional<CompletionOutlook> franzFreiwillig;
    CompletionOutlook physik;
    CompletionOutlook biologie;
    CompletionOutlook muendlich;
    CompletionOutlook praesentation;
    CompletionOutlook bll;
};

// Counts exactly: the completions are enumerated once, field by field, and every partly filled
// choice is judged once and shared by all controls that lead to it.
KurswahlGuidance guideKurswahl(const Kurswahl& wahl);
// The choice's own outlook alone.
CompletionOutlook outlookOf(const Kurswahl& wahl);
