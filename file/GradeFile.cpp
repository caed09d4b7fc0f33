#include "file/GradeFile.h"

#include "core/KurswahlUebernehmen.h"
#include "core/RetiredCourses.h"
#include "core/SheetReset.h"
#include "core/SubjectCodes.h"
#include "file/ArchiveReader.h"
#include "file/ArchiveWriter.h"

namespace
{

constexpr int kReservedTexts = 3;
constexpr int kReservedNumbers = 8;
constexpr int kFifthExamRow = 4;

void storeRow(ArchiveWriter& writer, const CFach& row)
{
    writer.writeText(row.code());
    for (const CHalbjahr& cell : row.cells()) {
        writer.writeInt32(cell.offered());
        writer.writeInt32(cell.readPoints());
        writer.writeInt32(cell.counted());
        writer.writeInt32(cell.mandatory());
    }
}

// The stored flags override those that the code gives the row.
void loadRow(ArchiveReader& reader, CFach& row)
{
    std::string code;
    if (!reader.readText(code))
        return;
    row.setCode(code);
    for (CHalbjahr& cell : row.cells()) {
        std::int32_t offered = 0, points = 0, counted = 0, mandatory = 0;
        if (!reader.readInt32(offered) || !reader.readInt32(points) || !reader.readInt32(counted) ||
            !reader.readInt32(mandatory))
            return;
        cell.setOffered(offered);
        cell.writePoints(points);
        cell.setCounted(counted);
        cell.setMandatory(mandatory);
    }
}

void loadFields(ArchiveReader& reader, CNotenblatt& sheet)
{
    reader.readText(sheet.studentName);
    reader.readText(sheet.className);
    reader.readText(sheet.admissionText);
    reader.readInt32(sheet.coursesUnlocked);
    reader.readText(sheet.remarks);
    std::string reservedText;
    for (int i = 0; i < kReservedTexts; ++i)
        reader.readText(reservedText);
    std::int32_t reservedNumber = 0;
    for (int i = 0; i < kReservedNumbers; ++i)
        reader.readInt32(reservedNumber);
    for (CFach& row : sheet.rows)
        loadRow(reader, row);
    for (std::string& text : sheet.writtenExam)
        reader.readText(text);
    for (std::string& text : sheet.oralExam)
        reader.readText(text);
    std::string fifthExamForm;
    if (reader.readText(fifthExamForm))
        sheet.row(kFifthExamRow).setExamForm(fifthExamForm);
}

// A "BLL" in an LK repeats that course in row 4; the special learning achievement
// replaces its semesters, so none of them is counted. A "BLL" in a GK keeps its
// saved flags.
void applyFifthExamForm(CNotenblatt& sheet)
{
    CFach& fifth = sheet.row(kFifthExamRow);
    updateFifthExamLabel(sheet);
    const bool repeatsLk = fifth.code() == sheet.row(0).code() || fifth.code() == sheet.row(1).code();
    if (fifth.examForm() == examform::kBLL && repeatsLk) {
        fifth.cell(0).setMandatory(0);
        fifth.setAllCounted(0);
    }
}

void applyExamRows(CNotenblatt& sheet)
{
    sheet.row(0).setLkFlag(1);
    sheet.row(1).setLkFlag(1);
    sheet.row(0).setExamForm(examform::kWritten);
    sheet.row(1).setExamForm(examform::kWritten);
    sheet.row(2).setExamForm(examform::kWritten);
    sheet.row(3).setExamForm(examform::kOral);
}

} // namespace

std::string storeGradeFile(const CNotenblatt& sheet)
{
    ArchiveWriter writer;
    writer.writeText(sheet.studentName);
    writer.writeText(sheet.className);
    writer.writeText(sheet.admissionText);
    writer.writeInt32(sheet.coursesUnlocked);
    writer.writeText(sheet.remarks);
    for (int i = 0; i < kReservedTexts; ++i)
        writer.writeText("");
    for (int i = 0; i < kReservedNumbers; ++i)
        writer.writeInt32(0);
    for (const CFach& row : sheet.rows)
        storeRow(writer, row);
    for (const std::string& text : sheet.writtenExam)
        writer.writeText(text);
    for (const std::string& text : sheet.oralExam)
        writer.writeText(text);
    writer.writeText(sheet.row(kFifthExamRow).examForm());
    return writer.bytes();
}

GradeFileLoad loadGradeFile(std::string_view bytes, CNotenblatt& sheet)
{
    GradeFileLoad result;
    if (bytes.empty()) {
        // A new student, never the previous one under this file's name.
        resetSheet(sheet);
        result.ok = true;
        result.emptyFile = true;
        return result;
    }

    CNotenblatt loaded = sheet;
    ArchiveReader reader(bytes);
    loadFields(reader, loaded);
    if (reader.failed()) {
        result.error = reader.error() == ArchiveReader::Error::EndOfFile ? kUnexpectedFormatText : kOpenFailedText;
        return result;
    }
    // The format has no magic number, but no grade file goes on after its last field: this is
    // what tells a PDF, a program or a note named ".zsn" from a student.
    if (!reader.atEnd()) {
        result.error = kUnexpectedFormatText;
        return result;
    }
    result.notices = replaceRetiredCourses(loaded, MigrationStep::Load);
    applyFifthExamForm(loaded);
    applyExamRows(loaded);
    sheet = std::move(loaded);
    result.ok = true;
    return result;
}
