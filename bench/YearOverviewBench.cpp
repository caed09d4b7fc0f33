#include "file/GradeFile.h"
#include "tests/support/YearSheets.h"
#include "ui/YearOverviewModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace
{

constexpr int kFiles = 10000;

// Ten thousand grade files of made-up students in a temporary folder, made once and removed
// when the benchmark ends.
class TenThousandFiles
{
public:
    TenThousandFiles() : m_folder(std::filesystem::temp_directory_path() / "zensio-bench-year")
    {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        for (const ExampleFile& student : yearOfStudents(kFiles))
            std::ofstream(m_folder / student.fileName, std::ios::binary) << storeGradeFile(student.sheet);
    }
    ~TenThousandFiles() { std::filesystem::remove_all(m_folder); }

    QString folder() const { return QString::fromStdString(m_folder.string()); }

private:
    std::filesystem::path m_folder;
};

// From choosing the folder to the last row in the model, every file read off the GUI thread and
// evaluated. The goal is below one second.
void BM_TenThousandFilesIntoTheModel(benchmark::State& state)
{
    static const TenThousandFiles files;
    for (auto _ : state) {
        YearOverviewModel model;
        QEventLoop loop;
        QObject::connect(&model, &YearOverviewModel::loadingFinished, &loop, &QEventLoop::quit);
        if (!model.setFolder(files.folder())) {
            state.SkipWithError("the folder cannot be listed");
            break;
        }
        loop.exec();
        if (model.rowCount() != kFiles) {
            state.SkipWithError("rows are missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_TenThousandFilesIntoTheModel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
