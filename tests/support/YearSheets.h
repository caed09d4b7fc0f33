#pragma once

#include "tests/support/ExampleSheets.h"

#include <vector>

// A year of made-up students for the year overview: the example students under other names and
// classes, their points moved up or down, so that the grades spread over every band and some
// sheets fail. File names are "schueler-NNNN.zsn".
std::vector<ExampleFile> yearOfStudents(int count);
