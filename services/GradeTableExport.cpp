/*
 * Writes the points of several students into one table, as CSV or as an Excel workbook for filling
 * in. exportGradeTable() gathers the lines of each readable grade file, notes the others as
 * skipped, and hands the lines to writeGradeTableFile(), which chooses the format by the file's
 * ending. For a workbook, fillWorkbook() writes the header and the lines, then adds the choice
 * lists and the protection. The sheet and the cell formats belong to the workbook, and a failed
 * cell write ends the filling with false.
 */
#include "services/GradeTableExport.h"

#include "core/GradeTable.h"
#include "core/GradeTableCsv.h"
#include "core/WorkbookCell.h"
#include "file/GradeFolder.h"
#include "services/GradeTableFiles.h"
#include "services/WholeFileWriter.h"
#include "services/XlsxFile.h"

#include <QFileInfo>

#include <array>
#include <cstdint>
#include <optional>
#include <xlsxwriter.h>

namespace
{

constexpr lxw_color_t kLockedGrey = 0xD9D9D9;
// Sized by the titles: one width too many does not compile, one too few leaves the last column at
// width 0.
constexpr std::array<double, kGradeTableTitles.size()> kColumnWidths{18, 24, 10, 7, 9, 7, 7, 7, 7, 18};
// writeLine() puts CFach::kSemesters cells from this column on, so the last points column and the
// stamp column have to move when that number changes.
constexpr lxw_col_t kFirstPointsColumn = 5;
constexpr lxw_col_t kLastPointsColumn = 8;
constexpr lxw_col_t kStampColumn = 9;

constexpr std::uint8_t kPaperA4 = 9;

struct SheetFormats {
    lxw_format* text;
    lxw_format* points;
    lxw_format* notOffered;
};

// The formats of a line: the points cells take entries and are centred, the cells that are not
// offered grey and locked like the rest.
std::optional<SheetFormats> lineFormats(lxw_workbook* book, bool firstOfStudent)
{
    const SheetFormats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    if (formats.text == nullptr || formats.points == nullptr || formats.notOffered == nullptr)
        return std::nullopt;
    // Cells are locked by default, which takes effect once the sheet is protected; only this
    // format opens its cells for entry.
    format_set_unlocked(formats.points);
    format_set_align(formats.points, LXW_ALIGN_CENTER);
    format_set_bg_color(formats.notOffered, kLockedGrey);
    format_set_pattern(formats.notOffered, LXW_PATTERN_SOLID);
    format_set_align(formats.notOffered, LXW_ALIGN_CENTER);
    // The border is part of a format, so the first line of a student needs a set of its own.
    if (firstOfStudent) {
        for (lxw_format* format : {formats.text, formats.points, formats.notOffered})
            format_set_top(format, LXW_BORDER_MEDIUM);
    }
    return formats;
}

// The choice list of a points cell, with the German message for an entry outside it.
class PointsValidation
{
public:
    explicit PointsValidation(bool attestAllowed) : m_texts(allowedPointsTexts(attestAllowed))
    {
        // The library takes plain char pointers, ended by a null pointer. They point into m_texts,
        // which must not change afterwards; for the same reason the object cannot be copied, as a
        // copy would still point into the first one.
        for (std::string& text : m_texts)
            m_list.push_back(text.data());
        m_list.push_back(nullptr);
        m_validation.validate = LXW_VALIDATION_TYPE_LIST;
        m_validation.value_list = m_list.data();
        m_validation.ignore_blank = LXW_VALIDATION_ON;
        // STOP refuses an entry that is not on the list instead of only warning about it.
        m_validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
        m_validation.error_title = m_errorTitle.data();
        m_validation.error_message = attestAllowed ? m_attestMessage.data() : m_pointsMessage.data();
    }
    PointsValidation(const PointsValidation&) = delete;
    PointsValidation& operator=(const PointsValidation&) = delete;

    bool apply(lxw_worksheet* sheet, lxw_row_t first, lxw_row_t last)
    {
        return worksheet_data_validation_range(sheet, first, kFirstPointsColumn, last, kLastPointsColumn,
                                               &m_validation) == LXW_NO_ERROR;
    }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_list;
    std::string m_errorTitle = "Keine Punktzahl";
    std::string m_pointsMessage = "Bitte 0 bis 15 Punkte eintragen oder die Zelle leer lassen.";
    std::string m_attestMessage = "Bitte 0 bis 15 Punkte oder Attest eintragen oder die Zelle leer lassen.";
    lxw_data_validation m_validation{};
};

bool writeCell(lxw_worksheet* sheet, lxw_row_t line, lxw_col_t column, const std::string& text,
               const SheetFormats& formats)
{
    if (text == kNotOfferedMark)
        return worksheet_write_string(sheet, line, column, text.c_str(), formats.notOffered) == LXW_NO_ERROR;
    // An empty cell is written too, because the format that unlocks it has to be stored with it.
    if (text.empty())
        return worksheet_write_blank(sheet, line, column, formats.points) == LXW_NO_ERROR;
    // Points as numbers, so that the spreadsheet can compute with them; "Attest" and anything
    // else as text.
    const std::optional<std::string> points = pointsTextOf(text);
    // Only a text that pointsTextOf() leaves as it is and that starts with a digit becomes a
    // number, so stoi() meets a digit at the front and any other spelling is kept as text.
    if (points && *points == text && text.front() >= '0' && text.front() <= '9')
        return worksheet_write_number(sheet, line, column, std::stoi(text), formats.points) == LXW_NO_ERROR;
    return worksheet_write_string(sheet, line, column, text.c_str(), formats.points) == LXW_NO_ERROR;
}

bool writeLine(lxw_worksheet* sheet, lxw_row_t line, const GradeTableLine& row, const SheetFormats& formats)
{
    bool ok = true;
    const auto text = [&](lxw_col_t column, const std::string& value) {
        // Whole even for an overlong name or one with control characters, as in the year's workbook.
        const std::string cell = workbookCellText(value);
        // After the first failure ok stays false and the remaining cells are not tried.
        ok = ok && worksheet_write_string(sheet, line, column, cell.c_str(), formats.text) == LXW_NO_ERROR;
    };
    text(0, row.fileName);
    text(1, row.studentName);
    text(2, row.className);
    // The table shows the row one higher, so 0 appears as 1.
    ok = ok && worksheet_write_number(sheet, line, 3, row.row + 1, formats.text) == LXW_NO_ERROR;
    text(4, row.code);
    for (lxw_col_t q = 0; q < CFach::kSemesters; ++q)
        ok = ok && writeCell(sheet, line, kFirstPointsColumn + q, row.cells[q], formats);
    text(kStampColumn, row.stamp);
    return ok;
}

// One choice list for each run of lines that accept the same points, since Excel refuses lists
// that overlap and a list per cell would make the file large.
bool addValidations(lxw_worksheet* sheet, const std::vector<GradeTableLine>& lines)
{
    PointsValidation points(false);
    PointsValidation withAttest(true);
    std::size_t start = 0;
    // i runs one past the last line to close the last run. With five lines, of which 3 and 4
    // (counted from 0) allow Attest, i = 3 gives the sheet rows 1 to 3 and i = 5 the rows 4 to 5;
    // sheet row 0 is the header. Without lines no list is added.
    for (std::size_t i = 1; i <= lines.size(); ++i) {
        if (i < lines.size() && lines[i].attestAllowed == lines[start].attestAllowed)
            continue;
        PointsValidation& validation = lines[start].attestAllowed ? withAttest : points;
        if (!validation.apply(sheet, static_cast<lxw_row_t>(start + 1), static_cast<lxw_row_t>(i)))
            return false;
        start = i;
    }
    return true;
}

bool fillWorkbook(lxw_workbook* book, const std::vector<GradeTableLine>& lines)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Noten");
    lxw_format* header = workbook_add_format(book);
    const std::optional<SheetFormats> formats = lineFormats(book, false);
    // A medium line above each student's first subject sets the students apart within the grid.
    const std::optional<SheetFormats> firstFormats = lineFormats(book, true);
    if (sheet == nullptr || header == nullptr || !formats || !firstFormats)
        return false;
    format_set_bold(header);

    // The stamp column is written like the others but hidden from whoever fills in the table.
    lxw_row_col_options hidden{};
    hidden.hidden = 1;
    for (lxw_col_t column = 0; column < kColumnWidths.size(); ++column) {
        if (worksheet_set_column_opt(sheet, column, column, kColumnWidths[column], nullptr,
                                     column == kStampColumn ? &hidden : nullptr) != LXW_NO_ERROR)
            return false;
    }
    for (lxw_col_t column = 0; column < kGradeTableTitles.size(); ++column) {
        if (worksheet_write_string(sheet, 0, column, kGradeTableTitles[column], header) != LXW_NO_ERROR)
            return false;
    }
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t line = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Compared by file, not by name, since two students may share a name; the lines of one
        // file must therefore stand together.
        const bool first = i == 0 || lines[i].fileName != lines[i - 1].fileName;
        if (!writeLine(sheet, line++, lines[i], first ? *firstFormats : *formats))
            return false;
    }
    // Printed one page wide, the header on every page, with the grid to write in.
    worksheet_set_paper(sheet, kPaperA4);
    // The 0 leaves the number of pages downwards open.
    worksheet_fit_to_pages(sheet, 1, 0);
    if (worksheet_repeat_rows(sheet, 0, 0) != LXW_NO_ERROR)
        return false;
    worksheet_gridlines(sheet, LXW_SHOW_ALL_GRIDLINES);
    if (!addValidations(sheet, lines))
        return false;
    // Protected without a password; column widths stay free, so that long names can be read.
    lxw_protection protection{};
    protection.format_columns = 1;
    worksheet_protect(sheet, nullptr, &protection);
    return true;
}

} // namespace

GradeTableExportResult exportGradeTable(const QString& path, const std::vector<std::string>& gradeFiles)
{
    GradeTableExportResult result;
    std::vector<GradeTableLine> lines;
    // An unreadable file does not stop the export: it is reported in skipped with its reason, and
    // the table is written as long as one student could be read.
    for (const GradeTableFile& file : readGradeTableFiles(gradeFiles)) {
        if (!file.student.readable) {
            result.skipped.push_back(file.student.fileName + ": " + file.student.error);
            continue;
        }
        ++result.students;
        std::vector<GradeTableLine> student =
            gradeTableLines(file.student.fileName, file.student.sheet, file.student.stamp);
        lines.insert(lines.end(), student.begin(), student.end());
    }
    if (result.students == 0) {
        result.error = "Keine der Notendateien ließ sich lesen; es wurde keine Notentabelle geschrieben.";
        return result;
    }
    result.written = writeGradeTableFile(path, lines);
    if (!result.written)
        result.error = "Die Datei „" + QFileInfo(path).fileName().toStdString() + "“ konnte nicht geschrieben werden.";
    return result;
}

bool writeGradeTableFile(const QString& path, const std::vector<GradeTableLine>& lines)
{
    // Any other ending, or none, gives a workbook; Noten.CSV counts as CSV.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return writeWholeFile(path, QByteArray::fromStdString(gradeTableCsv(lines)));
    return writeXlsxFile(path, [&lines](lxw_workbook* book) { return fillWorkbook(book, lines); });
}
