#pragma once

#include "core/Notenblatt.h"

#include <string>
#include <vector>

// Realistic students, laid out as the course selection builds their rows. The committed files
// in examples/ are these sheets written by the program's own writer.

// Anna Berger: LK "Deu" and "PI", a presentation in "Eng"; passes.
CNotenblatt annaBergerPassed();
// Ben Schmidt: LK "Mat" and "ET"; both LK exams under 5 points, so he fails on that one rule.
CNotenblatt benSchmidtFailed();
// Clara Weiß: saved by an older version with the retired course "Sze.In" brought in in Q2 and
// Q3; passes before and after the course becomes "D.Lit".
CNotenblatt claraWeissRetiredCourse();

struct ExampleFile {
    std::string fileName;
    CNotenblatt sheet;
};
std::vector<ExampleFile> exampleFiles();
