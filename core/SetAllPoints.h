#pragma once

#include "core/Notenblatt.h"

// Shown (underscores removed) in a box captioned "Error" with an error icon when setAllPoints
// refuses a sheet without a course selection.
inline constexpr const char* kChooseCoursesFirstText = "Bitte erst Pr_ü_fungsf_ä_cher w_ä_hlen.";

// Gives every offered semester cell and every exam the points n: the written exams 1 to 3 and
// the oral exams 4 and 5; the additional oral exams 1 to 3 keep theirs. Returns false and
// changes nothing when row 0 is "NB" (no course selection yet) or n is no grade from 0 to 15.
bool setAllPoints(CNotenblatt& sheet, int n);
