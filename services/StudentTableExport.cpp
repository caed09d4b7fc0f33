/*
 * Writes evaluated grade files as CSV or as a workbook, one line per file in the order given. The
 * CSV text is put together in memory and handed over in one piece, while the workbook is filled by
 * a callback that reports the first failed call as false. In the workbook the widths, the titles
 * and writeRow each count the columns for themselves, so a new column has to be added to all
 * three.
 */
#include "services/StudentTableExport.h"

#include "core/StudentCsv.h"
#include "core/WorkbookCell.h"
#include "core/YearStatistics.h"
#include "services/WholeFileWriter.h"
#include "services/XlsxFile.h"

#include <array>
#include <xlsxwriter.h>

namespace
{

constexpr lxw_color_t kFailingRed = 0xFF0000;
// In the order writeRow fills the columns: 0 file name, 1 and 2 name and class, 3 to 7 the block
// and sum figures, 8 grade, 9 result, 10 messages, 11 best gain.
constexpr std::array<double, 12> kColumnWidths{18, 26, 10, 10, 11, 10, 14, 9, 7, 32, 70, 14};

// The grade needs a format of its own because it alone is shown with two decimals.
struct RowFormats {
    lxw_format* text;
    lxw_format* grade;
};

bool writeRow(lxw_worksheet* sheet, lxw_row_t line, const GradeFileEvaluation& row, const RowFormats& formats)
{
    lxw_col_t column = 0;
    bool ok = true;
    // Both lambdas write at column and move it on. Once ok is false, && skips the call, so nothing
    // more is written and the first failure reaches the return value.
    const auto text = [&](const std::string& value) {
        const std::string cell = workbookCellText(value);
        ok = ok && worksheet_write_string(sheet, line, column++, cell.c_str(), formats.text) == LXW_NO_ERROR;
    };
    const auto number = [&](double value, lxw_format* format) {
        ok = ok && worksheet_write_number(sheet, line, column++, value, format) == LXW_NO_ERROR;
    };
    text(row.fileName);
    if (!row.readable) {
        // Skips columns 1 to 8, so the error stands where a readable file has its result text.
        column = 9;
        text(row.error);
        return ok;
    }
    text(row.studentName);
    text(row.className);
    for (const int value : {row.lkBlock(), row.gkCount, row.gkSum, row.examBlock, row.total})
        number(value, formats.text);
    // Without a grade the column is still counted, or the result text would slip from 9 to 8. The
    // gain further down needs no such step, being the last column.
    if (row.showsGrade())
        number(gradeNumber(row), formats.grade);
    else
        ++column;
    text(row.resultText);
    text(messagesLine(row));
    if (const std::optional<int> gain = row.bestGain())
        number(*gain, formats.text);
    return ok;
}

bool fillWorkbook(lxw_workbook* book, const std::vector<GradeFileEvaluation>& rows)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Jahrgang");
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    const RowFormats plain{workbook_add_format(book), workbook_add_format(book)};
    const RowFormats red{workbook_add_format(book), workbook_add_format(book)};
    if (sheet == nullptr || header == nullptr || plain.text == nullptr || plain.grade == nullptr ||
        red.text == nullptr || red.grade == nullptr)
        return false;
    format_set_num_format(plain.grade, "0.00");
    format_set_num_format(red.grade, "0.00");
    format_set_font_color(red.text, kFailingRed);
    format_set_font_color(red.grade, kFailingRed);

    for (lxw_col_t column = 0; column < kColumnWidths.size(); ++column) {
        if (worksheet_set_column(sheet, column, column, kColumnWidths[column], nullptr) != LXW_NO_ERROR)
            return false;
    }
    if (worksheet_write_string(sheet, 0, 0, kFileColumnTitle, header) != LXW_NO_ERROR)
        return false;
    // Titles start at column 1, beside the file name, and the gain's title follows the last of
    // them. writeRow puts ten values in between, columns 1 to 10, which leaves 11 for the gain.
    for (lxw_col_t column = 0; column < kStudentColumnTitles.size(); ++column) {
        if (worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column + 1), kStudentColumnTitles[column],
                                   header) != LXW_NO_ERROR)
            return false;
    }
    if (worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(kStudentColumnTitles.size() + 1), kBestGainColumnTitle,
                               header) != LXW_NO_ERROR)
        return false;
    // Freezes row 0, the header; the data begins at row 1.
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t line = 1;
    for (const GradeFileEvaluation& row : rows) {
        if (!writeRow(sheet, line++, row, row.failing() ? red : plain))
            return false;
    }
    return true;
}

} // namespace

bool writeStudentCsv(const QString& path, const std::vector<GradeFileEvaluation>& rows)
{
    std::string text = kUtf8ByteOrderMark;
    text += studentCsvHeader();
    // Nothing is put between the pieces, so the header and each line must bring their own line
    // end.
    for (const GradeFileEvaluation& row : rows)
        text += studentCsvLine(row, FailedGrade::Left);
    return writeWholeFile(path, QByteArray::fromStdString(text));
}

bool writeStudentXlsx(const QString& path, const std::vector<GradeFileEvaluation>& rows)
{
    // rows is captured by reference, so the callback must have run by the time writeXlsxFile
    // returns.
    return writeXlsxFile(path, [&rows](lxw_workbook* book) { return fillWorkbook(book, rows); });
}
