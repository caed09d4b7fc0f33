#pragma once

#include "core/Kurswahl.h"
#include "core/Notenblatt.h"

#include <string>
#include <vector>

// The messages of the course-selection command for rows of retired extra courses that it turns
// into "D.Lit"; shown as they stand, in a box captioned with the application title.
inline constexpr const char* kSchZMigratedText = "Der Kurs wurde von SCHUELERZEITUNG auf DEUTSCHZUSATZ gesetz, da "
                                                 "zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
inline constexpr const char* kSzeInMigratedText = "Der Kurs wurde von SZENISCHES_INT auf DEUTSCHZUSATZ gesetz, da "
                                                  "zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
inline constexpr const char* kBewTMigratedText = "Der Kurs wurde von BEWERBUNGSTRAINING auf DEUTSCHZUSATZ gesetz, "
                                                 "da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";

// Turns a row of a retired extra course ("SchZ", "Sze.In", "BewT") into a "D.Lit" row, offered
// in Q3 and Q4. The points and "Wertung?" ticks of an "Sze.In" row move from Q2 and Q3 to Q3 and
// Q4 so that none is hidden or lost; Q1 and Q2 keep their texts but are no longer counted.
// Returns false, changing nothing, for any other code.
bool migrateRetiredCourse(CFach& row);

// Step one of the course-selection command, before the dialog opens: migrates the sheet's
// retired extra courses and reads the sheet into the dialog's choice, rows 0 to 19 in order.
// The science course, religion or ethics and French follow the rows that carry them; lk1 to pf5
// become the codes of rows 0 to 4 ("NB" on a fresh sheet); artPf5 follows the exam form of row 4
// when that is a kind. Fields the sheet does not determine keep the choice's earlier values.
// Returns the migration messages, one per migrated row, in row order; the caller shows them.
std::vector<std::string> readKurswahl(CNotenblatt& sheet, Kurswahl& wahl);
