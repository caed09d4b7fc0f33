#include "services/StudentTableExport.h"

#include "core/StudentCsv.h"
#include "core/WorkbookCell.h"
#include "core/YearStatistics.h"
#include "services/WholeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <cstdio>
#include <xlsxwriter.h>

namespace
{

constexpr lxw_color_t kFailingRed = 0xFF0000;
constexpr std::array<double, 12> kColumnWidths{18, 26, 10, 10, 11, 10, 14, 9, 7, 32, 70, 14};

// The workbook and its formats; closing it writes the file.
class Workbook
{
public:
    explicit Workbook(const QByteArray& fileName) : m_book(workbook_new(fileName.constData())) {}
    ~Workbook()
    {
        if (m_book != nullptr)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return m_book; }
    // True when every byte reached the file.
    bool close()
    {
        lxw_workbook* book = m_book;
        m_book = nullptr;
        return workbook_close(book) == LXW_NO_ERROR;
    }

private:
    lxw_workbook* m_book;
};

struct RowFormats {
    lxw_format* text;
    lxw_format* grade;
};

bool writeRow(lxw_worksheet* sheet, lxw_row_t line, const GradeFileEvaluation& row, const RowFormats& formats)
{
    lxw_col_t column = 0;
    bool ok = true;
    const auto text = [&](const std::string& value) {
        const std::string cell = workbookCellText(value);
        ok = ok && worksheet_write_string(sheet, line, column++, cell.c_str(), formats.text) == LXW_NO_ERROR;
    };
    const auto number = [&](double value, lxw_format* format) {
        ok = ok && worksheet_write_number(sheet, line, column++, value, format) == LXW_NO_ERROR;
    };
    text(row.fileName);
    if (!row.readable) {
        column = 9;
        text(row.error);
        return ok;
    }
    text(row.studentName);
    text(row.className);
    for (const int value : {row.lkBlock(), row.gkCount, row.gkSum, row.examBlock, row.total})
        number(value, formats.text);
    number(gradeNumber(row), formats.grade);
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
    for (lxw_col_t column = 0; column < kStudentColumnTitles.size(); ++column) {
        if (worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column + 1), kStudentColumnTitles[column],
                                   header) != LXW_NO_ERROR)
            return false;
    }
    if (worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(kStudentColumnTitles.size() + 1), kBestGainColumnTitle,
                               header) != LXW_NO_ERROR)
        return false;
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
    for (const GradeFileEvaluation& row : rows)
        text += studentCsvLine(row);
    return writeWholeFile(path, QByteArray::fromStdString(text));
}

bool writeStudentXlsx(const QString& path, const std::vector<GradeFileEvaluation>& rows)
{
    // The workbook is written beside the old file under another name and renamed over it only
    // when complete, so the old file stays whole when the disk is full.
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.zensio-XXXXXX.xlsx"));
    if (!temporary.open())
        return false;
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    {
        Workbook book(temporaryName);
        if (book.get() == nullptr || !fillWorkbook(book.get(), rows) || !book.close())
            return false;
    }
    const QFileDevice::Permissions permissions = target.exists() ? target.permissions()
                                                                 : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!QFile::setPermissions(temporary.fileName(), permissions) ||
        std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
