#pragma once

#include "core/Notenblatt.h"

#include <string>

// The file name a new student's sheet is first saved under: "Nachname_Vorname_Klasse" from the
// form's name ("Anna Berger" or "Berger, Anna") and class ("BG 13a"), as "Berger_Anna_BG13a".
// Characters that some file system refuses are dropped; empty when the sheet names nobody.
std::string proposedFileStem(const CNotenblatt& sheet);
