#pragma once

#include "core/GradeTablePreview.h"
#include "services/GradeTableFiles.h"

#include <QString>

#include <vector>

// "Notentabelle importieren": a grade table taken into the grade files of one folder. The
// constructor reads the table and the files and works out the preview; nothing is written until
// apply, which writes each changed file as the window saves it, through the codec and whole or
// not at all.
class GradeTableImport
{
public:
    GradeTableImport(const QString& tablePath, const QString& folder);

    // The table's refusal (unreadable, no grade table, the folder unreadable) stands in
    // preview().refusal.
    const GradeTablePreview& preview() const { return m_preview; }
    const std::vector<GradeTableStudent>& students() const { return m_students; }

    // Writes the changes. A file whose bytes differ from those read for the preview is left alone
    // and reported, as is one that cannot be written; then each file written is evaluated.
    GradeTableOutcome apply() const;

private:
    std::vector<GradeTableFile> m_files;
    std::vector<GradeTableStudent> m_students;
    GradeTablePreview m_preview;
};
