#include "core/CsvTable.h"
#include "core/GradeTable.h"
#include "core/GradeTablePreview.h"
#include "core/TextEncoding.h"
#include "file/GradeFileRead.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// The example sheets as a year's grade files, so that a table's lines find students, subjects
// and cells to change. Read once: the fuzzer calls the target many thousand times.
const std::vector<GradeTableStudent>& exampleStudents()
{
    static const std::vector<GradeTableStudent> students = [] {
        std::vector<GradeTableStudent> read;
        for (const auto& entry : std::filesystem::directory_iterator(ZENSIO_EXAMPLES_DIR)) {
            if (entry.path().extension() != ".zsn")
                continue;
            LoadedGradeFile loaded = loadFreshGradeFile(entry.path().string());
            GradeTableStudent student;
            student.fileName = entry.path().filename().string();
            student.readable = loaded.ok();
            student.sheet = std::move(loaded.sheet);
            read.push_back(std::move(student));
        }
        check(!read.empty());
        return read;
    }();
    return students;
}

void checkTable(const TextTable& table)
{
    check(table.size() <= kMaxTableLines);
    for (const auto& line : table) {
        check(line.size() <= kMaxTableColumns);
        for (const auto& cell : line)
            check(validUtf8(cell) == cell);
    }
}

// Every change names a cell of a student the preview was given, sets it to a points text the
// sheet holds, and stands in the order the window lists it.
void checkPreview(const GradeTablePreview& preview, std::size_t tableLines, std::size_t studentCount)
{
    if (!preview.refusal.empty()) {
        check(preview.changes.empty() && preview.problems.empty());
        return;
    }
    const auto place = [](const GradeChange& change) {
        return std::tuple(change.student, change.row, change.semester);
    };
    for (std::size_t i = 0; i < preview.changes.size(); ++i) {
        const GradeChange& change = preview.changes[i];
        check(change.student < studentCount);
        check(change.row >= 0 && change.row < CNotenblatt::kRows);
        check(change.semester >= 0 && change.semester < CFach::kSemesters);
        check(pointsTextOf(change.after) == change.after && change.after != change.before);
        check(change.tableLine >= 1 && change.tableLine <= tableLines);
        check(i == 0 || place(preview.changes[i - 1]) < place(change));
    }
    for (const GradeTableProblem& problem : preview.problems)
        check(!problem.text.empty() && problem.tableLine <= tableLines);
}

} // namespace

// Any bytes give a table within the limits, or a German refusal and no table; a table gives a
// preview that changes only real cells, to points texts the sheet accepts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TableReading reading = readCsvTable(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.ok()) {
        check(reading.table.empty());
        return 0;
    }
    checkTable(reading.table);
    const std::vector<GradeTableStudent>& students = exampleStudents();
    checkPreview(previewGradeTable(reading.table, students), reading.table.size(), students.size());
    return 0;
}
