#pragma once

#include "core/Kurswahl.h"
#include "core/Notenblatt.h"

#include <string>
#include <vector>

// Step one of the course-selection command, before the dialog opens: migrates the sheet's
// retired additional courses (core/RetiredCourses.h) and reads the sheet into the dialog's
// choice, rows 0 to 19 in order.
// The science course, religion or ethics and French follow the rows that carry them; lk1 to pf5
// become the codes of rows 0 to 4 ("NB" on a fresh sheet); artPf5 follows the exam form of row 4
// when that is a kind. Fields the sheet does not determine keep the choice's earlier values.
// Returns the course selection's migration notices, one per migrated row, in row order; the
// caller shows them as they stand, in a box captioned with the application title.
std::vector<std::string> readKurswahl(CNotenblatt& sheet, Kurswahl& wahl);
