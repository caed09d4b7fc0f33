#pragma once

#include "core/GradeFileEvaluation.h"
#include "core/Notenblatt.h"
#include "core/TextTable.h"

#include <cstddef>
#include <string>
#include <vector>

// What importing a grade table would change in a year's grade files, worked out before anything
// is written. Lines are matched to the files by "Datei", else by name and class; subjects by
// "Zeile" and "Fach". A cell changes only when the table holds a points text that differs from
// the sheet: an empty cell, and "-", leave the sheet's entry as it is, as in the simplified
// entry. A problem never stops the rest; only a table that is no grade table is refused whole.

// One grade file of the year as the import finds it.
struct GradeTableStudent {
    // The name without its folder, as the column "Datei" holds it.
    std::string fileName;
    bool readable = false;
    // Why the file cannot be read, when it cannot.
    std::string error;
    CNotenblatt sheet;
    // The fingerprint of the file's bytes, as the export writes it under "Stand".
    std::string stamp;
    // The grade-file codec writes the file back byte for byte, so that changing points changes
    // nothing else. False for a file in an older form (a retired course, say).
    bool rewritable = true;
};

// One semester cell that the table changes.
struct GradeChange {
    // The index in the students handed to previewGradeTable.
    std::size_t student = 0;
    int row = 0;
    int semester = 0;
    std::string code;
    // The points texts as the sheet holds them: " " for none, "0" to "15", "Attest".
    std::string before;
    std::string after;
    // The line of the table, counted from 1 as spreadsheet programs do.
    std::size_t tableLine = 0;
};

struct GradeTableProblem {
    // The line of the table it concerns; 0 for a whole file.
    std::size_t tableLine = 0;
    // The German message, its line and student included.
    std::string text;
};

struct GradeTablePreview {
    // Set when the table cannot be used at all (no header of a grade table, a missing column);
    // then nothing else is.
    std::string refusal;
    // Sorted by student, row and semester.
    std::vector<GradeChange> changes;
    // In the order they were found.
    std::vector<GradeTableProblem> problems;

    // The students with at least one change, each once, in order.
    std::vector<std::size_t> changedStudents() const;
};

// What applying a preview did.
struct GradeTableOutcome {
    std::size_t filesWritten = 0;
    std::size_t cellsWritten = 0;
    // The files left alone, each with its German message (changed since the preview, not written).
    std::vector<std::string> failures;
    // The evaluation of each file written, as it reads now.
    std::vector<GradeFileEvaluation> evaluations;
};

GradeTablePreview previewGradeTable(const TextTable& table, const std::vector<GradeTableStudent>& students);

// How the preview names a student: the name, or the file's name when the sheet has none.
std::string studentLabel(const GradeTableStudent& student);
