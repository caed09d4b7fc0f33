#pragma once

#include "core/Notenblatt.h"

#include <initializer_list>
#include <string>
#include <vector>

// Realistic students, laid out as the course selection builds their rows. The committed files
// in examples/ are these sheets written by the program's own writer.

// Anna Berger: LK "Deu" and "PI", a presentation in "Eng"; passes.
CNotenblatt annaBergerPassed();
// Ben Schmidt: LK "Mat" and "ET"; both LK exams under 5 points, so he fails on that one rule.
CNotenblatt benSchmidtFailed();
// Anna Berger at the end of Q2: no grade yet in Q3 and Q4 and no exam taken.
CNotenblatt annaBergerInQ2();
// Clara Weiß: saved by an older version with the retired course "Sze.In" counted in Q2 and
// Q3; passes before and after the course becomes "D.Lit".
CNotenblatt claraWeissRetiredCourse();

struct ExampleFile {
    std::string fileName;
    CNotenblatt sheet;
};
std::vector<ExampleFile> exampleFiles();

// Anna Berger before the results of the exam subjects named (1 to 5) are in.
CNotenblatt annaBergerAwaiting(std::initializer_list<int> exams);
// Sheets waiting for one to five exams ("offen-N.zsn"), and one that no exam results can make
// pass any more ("nicht-mehr-zu-bestehen.zsn").
std::vector<ExampleFile> openExamFiles();
