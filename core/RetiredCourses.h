#pragma once

#include "core/Notenblatt.h"

#include <string>
#include <vector>

// Older grade files may hold the retired additional courses "SchZ", "Sze.In" and "BewT"; on
// loading, each such row becomes "D.Lit" (offered in Q3 and Q4). "Sze.In" ran in Q2 and Q3, so
// its points and "Wertung?" ticks move on by one semester. Q1 and Q2 of a replaced row are no
// longer counted, so no hidden semester enters a sum. Returns one notice per replaced row, in
// row order, as the load shows them.
std::vector<std::string> replaceRetiredCourses(CNotenblatt& sheet);
