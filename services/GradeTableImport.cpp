/*
 * Takes a grade table into a folder's grade files in two stages. The constructor reads the table,
 * then the folder's files, and compares them into a preview, stopping with a refusal at the first
 * stage that fails. apply then walks the students the preview changes, reads each file again,
 * writes it and evaluates it. One student number serves the preview's changes, m_students and
 * m_files alike.
 */
#include "services/GradeTableImport.h"

#include "core/TextEncoding.h"
#include "file/EvaluateGradeFile.h"
#include "file/GradeFileRead.h"
#include "file/GradeFileRewrite.h"
#include "file/GradeFolder.h"
#include "services/TableFileReader.h"
#include "services/WholeFileWriter.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace
{

std::string whoseFile(const GradeTableStudent& student)
{
    if (student.sheet.studentName.empty())
        return "„" + printableText(student.fileName) + "“";
    return printableText(student.sheet.studentName) + " (" + printableText(student.fileName) + ")";
}

// Keeps the order of the preview; the size of the result is also what apply adds to cellsWritten.
std::vector<GradeChange> changesOf(const std::vector<GradeChange>& changes, std::size_t student)
{
    std::vector<GradeChange> own;
    for (const GradeChange& change : changes) {
        if (change.student == student)
            own.push_back(change);
    }
    return own;
}

} // namespace

GradeTableImport::GradeTableImport(const QString& tablePath, const QString& folder)
{
    const TableReading table = readTableFile(tablePath);
    if (!table.ok()) {
        m_preview.refusal = table.error;
        return;
    }
    const std::optional<std::vector<std::string>> paths = gradeFilesInFolder(QFile::encodeName(folder).toStdString());
    if (!paths) {
        m_preview.refusal = "Der Ordner „" + QDir(folder).dirName().toStdString() + "“ kann nicht gelesen werden.";
        return;
    }
    m_files = readGradeTableFiles(*paths);
    m_students.reserve(m_files.size());
    // Filled in the order of m_files: apply uses the preview's student numbers as indices into
    // m_files, so sorting or filtering one list alone would write points into the wrong file.
    for (const GradeTableFile& file : m_files)
        m_students.push_back(file.student);
    m_preview = previewGradeTable(table.table, m_students);
}

GradeTableOutcome GradeTableImport::apply() const
{
    GradeTableOutcome outcome;
    for (const std::size_t student : m_preview.changedStudents()) {
        const GradeTableFile& file = m_files[student];
        const std::vector<GradeChange> changes = changesOf(m_preview.changes, student);
        const GradeFileBytes now = readGradeFileBytes(file.path);
        std::optional<std::string> bytes;
        // Compared byte for byte, so an edit made since the preview is not overwritten. m_files
        // stays as the constructor read it, so a second apply still compares with the bytes from
        // before the first.
        if (now.failure == LoadFailure::None && now.bytes == file.bytes)
            bytes = withChangedPoints(file.bytes, changes);
        // Also reached when the file could not be read or withChangedPoints gave nothing. One
        // failure does not stop the students after it.
        if (!bytes) {
            outcome.failures.push_back(whoseFile(file.student) +
                                       ": Die Notendatei wurde nach der Vorschau geändert und bleibt, wie sie ist.");
            continue;
        }
        const QString path = QFile::decodeName(QByteArray::fromStdString(file.path));
        if (!writeWholeFile(path, QByteArray::fromStdString(*bytes))) {
            outcome.failures.push_back(whoseFile(file.student) +
                                       ": Die Notendatei konnte nicht geschrieben werden und bleibt, wie sie war.");
            continue;
        }
        ++outcome.filesWritten;
        outcome.cellsWritten += changes.size();
        outcome.evaluations.push_back(evaluateGradeFile(file.path));
    }
    return outcome;
}
