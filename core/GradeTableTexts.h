#pragma once

#include "core/GradeTablePreview.h"

#include <string>
#include <vector>

// The import of a grade table in German sentences, the same in the window and on the command
// line. Every text from a file or the table is made printable.

// "Anna Berger: Mat Q3 8 → 9"; no grade reads "leer". A name that two students of the year share
// is followed by the file's name, so that the user sees whose grade changes.
std::string changeText(const GradeChange& change, const std::vector<GradeTableStudent>& students);
// "Die Tabelle ändert 10 Noten in 4 Dateien. 2 Probleme." and the like.
std::string previewSummary(const GradeTablePreview& preview);
// "10 Noten in 4 Dateien wurden geändert." and how many files were left alone.
std::string outcomeSummary(const GradeTableOutcome& outcome);
// "Anna Berger (anna.zsn): Das Abitur ist bestanden! Note 2,10" and one line per rule message.
std::vector<std::string> evaluationTexts(const GradeFileEvaluation& evaluation);
