/*
 * Times the built program from outside, as a child process that evaluates a thousand files in one
 * call. The files are written before timing starts and shared by all repetitions. Each round
 * spawns the program, waits for it and checks its exit status, so a failed run is reported as an
 * error and not as a fast time.
 */
#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; it lets the child inherit the environment.
extern char** environ;

namespace
{

constexpr int kFiles = 1000;

// A thousand grade files of the example students in a temporary folder, made once and removed
// when the benchmark ends.
class ThousandFiles
{
public:
    ThousandFiles() : m_folder(std::filesystem::temp_directory_path() / "zensio-bench-files")
    {
        std::filesystem::create_directories(m_folder);
        std::vector<std::string> bytes;
        // Each example is stored once, and the loop below deals the results out in turn: with
        // three examples, file 4 would get the bytes of example 1.
        for (const ExampleFile& example : exampleFiles())
            bytes.push_back(storeGradeFile(example.sheet));
        for (int i = 0; i < kFiles; ++i) {
            const std::filesystem::path path = m_folder / ("schueler-" + std::to_string(i) + ".zsn");
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the child reads it.
            std::ofstream(path, std::ios::binary) << bytes[static_cast<std::size_t>(i) % bytes.size()];
            m_paths.push_back(path.string());
        }
    }
    ~ThousandFiles() { std::filesystem::remove_all(m_folder); }

    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_paths;
};

// Runs one `zensio --evaluate --json` over all files, its output going to /dev/null.
int evaluateAll(const std::vector<std::string>& files)
{
    std::vector<std::string> arguments{ZENSIO_EXECUTABLE, "--evaluate", "--json"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    // These pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // has happened.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Applies to the child only, and to its standard output alone; error messages still show.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZENSIO_EXECUTABLE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number directly; without a child there is nothing to wait for.
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and counts as a failure too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The goal is well under half a second for the thousand files, process start included.
void BM_EvaluateThousandFilesInOneProcess(benchmark::State& state)
{
    // Static, so the files are built on the first call only and not again for every repetition.
    static const ThousandFiles thousandFiles;
    const std::vector<std::string>& files = thousandFiles.paths();
    for (auto _ : state) {
        if (evaluateAll(files) != 0) {
            state.SkipWithError("zensio --evaluate failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
// The work happens in another process, whose CPU time is not counted for this one, so real time is
// measured. One run for each of eleven repetitions feeds the aggregates.
BENCHMARK(BM_EvaluateThousandFilesInOneProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);

} // namespace
