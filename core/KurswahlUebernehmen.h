#pragma once

#include "core/Kurswahl.h"
#include "core/Notenblatt.h"
#include "core/RuleMessages.h"

// Rebuilds the twenty rows of the sheet from a choice that KurswahlPruefen accepted: the exam
// subjects in rows 0 to 4 (lk1, lk2, pf3, pf4, pf5), then the candidate courses in their fixed
// order without gaps, then "NB". Each row gets its exam form, LK flag and semester flags. The
// points already entered travel with their subject into every semester the new row offers; the
// "Wertung?" ticks travel into the cells the user can tick (neither mandatory nor in an exam row
// other than a "BLL" one). Every old row is read, even past an empty one. Where a code stands in
// several rows (a "BLL" fifth exam in an LK), old and new rows are paired by their
// order among the rows carrying that code, so that neither row's entries are lost. The exam
// texts and the personal fields stay as they are.
void KurswahlUebernehmen(const Kurswahl& wahl, CNotenblatt& sheet);

// Sets fifthExamLabel from the exam form of row 4: "(BLL)", "(mdl)" or "(präsi)"; any other
// form leaves the label as it is.
void updateFifthExamLabel(CNotenblatt& sheet);

// After a selection that leaves fewer than 24 GK semesters counted, raises the
// reminders to count PoWi and TL (rule messages 7 and 8).
void addSelectionReminders(const CNotenblatt& sheet, RuleMessageList& messages);
