#pragma once

#include "core/Notenblatt.h"

// The sheet's part of the form's reset, which also starts every new document: empty rows,
// blank exam texts and no personal fields. The remarks go too, so that one student's remarks
// never travel into the next student's file; the verdict text and the unlock flag stay.
void resetSheet(CNotenblatt& sheet);
