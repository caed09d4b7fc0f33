/*
 * Times the import of a grade table up to its preview, once from .xlsx and once from CSV. The
 * set-up writes student files with one set of points and tables with another, so the comparison
 * finds changes nearly everywhere. Both variants share this data, and each round checks the
 * preview before it counts.
 */
#include "core/GradeTable.h"
#include "file/GradeFile.h"
#include "services/GradeTableExport.h"
#include "services/GradeTableFiles.h"
#include "services/GradeTableImport.h"
#include "tests/support/YearSheets.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace
{

constexpr int kStudents = 100;
constexpr std::array kFurtherCodes{"Chem", "Kunst", "Musik", "Inf", "Spa", "Lat", "Phil", "Erdk"};

// A hundred students with twenty subject rows each, and tables of their grades (8,000 cells)
// in which every grade differs from the files, as .xlsx and as CSV; made once.
class HundredStudents
{
public:
    HundredStudents() : m_folder(std::filesystem::temp_directory_path() / "zensio-bench-grade-table")
    {
        // Clears what an interrupted run may have left, since the import is given the whole
        // folder.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "klasse");
        std::vector<GradeTableLine> lines;
        for (ExampleFile& student : yearOfStudents(kStudents)) {
            CNotenblatt& sheet = student.sheet;
            // The further codes fill the last eight rows of the sheet.
            int r = CNotenblatt::kRows - static_cast<int>(kFurtherCodes.size());
            for (const char* code : kFurtherCodes) {
                sheet.row(r++).set(code, 0, "false");
                // r has already moved on, so r - 1 is the row just set, while the points come from
                // the new r: row 12 gets 13 points.
                sheet.row(r - 1).writeAllPoints(r % 16);
            }
            // Stored before the points are changed below, so the files keep the old points and the
            // tables get the new ones.
            const std::string bytes = storeGradeFile(sheet);
            std::ofstream(m_folder / "klasse" / student.fileName, std::ios::binary) << bytes;
            for (CFach& row : sheet.rows) {
                for (CHalbjahr& cell : row.cells()) {
                    // Shifts each grade by one and wraps at the top: 7 becomes 8 and 15 becomes 0,
                    // so the result stays in range and always differs. Cells without a grade from
                    // 0 to 15 are left alone.
                    if (const int points = cell.readPoints(); points >= 0 && points <= 15)
                        cell.writePoints((points + 1) % 16);
                }
            }
            // The stamp is taken from the bytes on disk, the points from the changed sheet.
            const std::vector<GradeTableLine> own = gradeTableLines(student.fileName, sheet, gradeFileStamp(bytes));
            lines.insert(lines.end(), own.begin(), own.end());
        }
        // A line holds one subject row with all its semesters: 100 students with 20 rows of 4
        // cells make the 8,000.
        m_cells = lines.size() * CFach::kSemesters;
        writeGradeTableFile(table("xlsx"), lines);
        writeGradeTableFile(table("csv"), lines);
    }
    ~HundredStudents() { std::filesystem::remove_all(m_folder); }

    QString folder() const { return QString::fromStdString((m_folder / "klasse").string()); }
    QString table(const char* suffix) const
    {
        return QString::fromStdString((m_folder / (std::string("noten.") + suffix)).string());
    }
    std::size_t cells() const { return m_cells; }

private:
    std::filesystem::path m_folder;
    std::size_t m_cells = 0;
};

// From the table's file to the preview: the table read, the hundred files read, every line
// matched and every cell compared. The goal is below one second.
void importWithPreview(benchmark::State& state, const char* suffix)
{
    // Both captures run this same function, so they share one data set, built on the first call.
    static const HundredStudents year;
    if (year.cells() != 8000) {
        state.SkipWithError("the table does not hold 8,000 cells");
        return;
    }
    for (auto _ : state) {
        const GradeTableImport import(year.table(suffix), year.folder());
        // A refused table or an almost empty preview would end early and look fast, so the run
        // stops with an error. Of the 8,000 cells at least 7,000 have to appear as changes.
        if (!import.preview().refusal.empty() || !import.preview().problems.empty() ||
            import.preview().changes.size() < 7000) {
            state.SkipWithError("the preview is not as expected");
            break;
        }
        benchmark::DoNotOptimize(import.preview().changes.data());
    }
    // Items are cells here, not files, so the reported rate is cells per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(year.cells()));
}
BENCHMARK_CAPTURE(importWithPreview, xlsx, "xlsx")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(importWithPreview, csv, "csv")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The import uses Qt but no window, so the core application is enough; it exists before the
    // first benchmark runs.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
