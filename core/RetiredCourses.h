#pragma once

#include "core/Notenblatt.h"

#include <string>
#include <vector>

// Older grade files may hold the retired additional courses "SchZ", "Sze.In" and "BewT". Loading a
// file and opening the course selection each turn such a row into "D.Lit" and say so, each in
// its own notice.

// The notices stand exactly as users have always read them, slips ("gesetz", "zukuenftig")
// included. The two steps disagree on one name: the load spells "Sze.In" out as
// "SZENISCHES_INTERPRTIEREN" (misspelt), the course selection cuts it to "SZENISCHES_INT". Each
// step has always shown its own text, so both are kept rather than made one.
inline constexpr const char* kSchZMigratedText = "Der Kurs wurde von SCHUELERZEITUNG auf DEUTSCHZUSATZ gesetz, da "
                                                 "zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
inline constexpr const char* kBewTMigratedText = "Der Kurs wurde von BEWERBUNGSTRAINING auf DEUTSCHZUSATZ gesetz, "
                                                 "da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
inline constexpr const char* kSzeInLoadedText = "Der Kurs wurde von SZENISCHES_INTERPRTIEREN auf DEUTSCHZUSATZ "
                                                "gesetz, da zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";
inline constexpr const char* kSzeInMigratedText = "Der Kurs wurde von SZENISCHES_INT auf DEUTSCHZUSATZ gesetz, da "
                                                  "zukuenftig nur mit DEUTSCHZUSATZ gearbeitet wird!";

// The step that replaces the rows, which decides the notice.
enum class MigrationStep { Load, CourseSelection };

// Turns a row of a retired additional course into a "D.Lit" row, offered in Q3 and Q4. The
// points and "Wertung?" ticks of an "Sze.In" row move from Q2 and Q3 to Q3 and Q4 so that none is
// hidden or lost; Q1 and Q2 keep their texts but are no longer counted, so no hidden semester
// enters a sum. Returns false, changing nothing, for any other code.
bool migrateRetiredCourse(CFach& row);

// Migrates every retired row of the sheet. Returns the step's notice for each replaced row, in
// row order, for the caller to show.
std::vector<std::string> replaceRetiredCourses(CNotenblatt& sheet, MigrationStep step);
