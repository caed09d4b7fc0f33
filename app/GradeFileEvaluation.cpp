/*
 * Reads a grade file, loads it into a freshly reset sheet and works out every result from that
 * sheet. The path and the bytes variants meet in loadFreshGradeFileBytes, so both follow the same
 * steps from there on. Failures travel as ok and error inside the returned values, and evaluated()
 * turns them into an evaluation that carries little more than the message.
 */
#include "GradeFileEvaluation.h"

#include "GradeFile.h"
#include "RuleChecks.h"
#include "SheetReset.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace
{

// A grade file is a few kilobytes; anything far larger is not one, and reading it whole (or
// endlessly, from a device) must not be attempted.
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

// An empty file gives an empty string, which is not the same as no value: it goes on to the
// loader, while no value means that reading failed.
std::optional<std::string> readWholeFile(const std::string& path)
{
    // A folder opens like a file on some systems and then reads as zero bytes, which would pass
    // for an empty grade file.
    std::error_code error;
    // The overload with an error code does not throw. A path that cannot be examined gives false,
    // and opening it then decides.
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char chunk[65536];
    // The last read usually falls short and fails, yet gcount() still tells what arrived. A file
    // of 70,000 bytes gives one full chunk of 65,536, then 4,464 bytes, then nothing, which ends
    // the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so memory exceeds the limit by one chunk at most; exactly 16
        // MiB still passes.
        if (bytes.size() > kLargestFile)
            return std::nullopt;
    }
    // Reaching the end sets the eof and fail bits in the normal case; only the bad bit marks a
    // read error.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::string formatGrade(float grade)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(grade));
    return text;
}

GradeFileEvaluation evaluated(const std::string& path, LoadedGradeFile loaded)
{
    GradeFileEvaluation evaluation;
    evaluation.file = path;
    // On failure only the file and the error are filled in, and no rule is run on the sheet.
    if (!loaded.ok) {
        evaluation.error = std::move(loaded.error);
        return evaluation;
    }

    const CNotenblatt& sheet = loaded.sheet;
    evaluation.ok = true;
    evaluation.notices = std::move(loaded.notices);
    evaluation.studentName = sheet.studentName;
    evaluation.className = sheet.className;
    Verdict verdict = evaluateSheet(sheet);
    // Exam subjects count from 1 and the array from 0, so subject 1 lands in element 0.
    for (int i = 1; i <= CNotenblatt::kExamSubjects; ++i)
        evaluation.weightedExam[static_cast<std::size_t>(i - 1)] = weightedExamPoints(sheet, i);
    evaluation.examBlock = examBlockSum(sheet);
    evaluation.lk = lkBlockSums(sheet);
    evaluation.gkCount = verdict.countedGk;
    evaluation.gkSum = gkBlockSum(sheet);
    evaluation.total = totalPoints(sheet);
    evaluation.grade = formatGrade(averageGrade(evaluation.total));
    evaluation.passed = verdict.passed;
    evaluation.resultText = verdict.passed ? kPassedText : kFailedText;
    // Moved last, when the other parts of the verdict have been read.
    evaluation.messages = std::move(verdict.messages);
    return evaluation;
}

} // namespace

LoadedGradeFile loadFreshGradeFile(const std::string& path)
{
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) {
        LoadedGradeFile loaded;
        loaded.error = kOpenFailedText;
        return loaded;
    }
    return loadFreshGradeFileBytes(*bytes);
}

LoadedGradeFile loadFreshGradeFileBytes(std::string_view bytes)
{
    LoadedGradeFile loaded;
    // The reset has to come before the load, as it would otherwise wipe what was loaded.
    resetSheet(loaded.sheet);
    GradeFileLoad load = loadGradeFile(bytes, loaded.sheet);
    loaded.ok = load.ok;
    loaded.error = std::move(load.error);
    loaded.notices = std::move(load.notices);
    return loaded;
}

GradeFileEvaluation evaluateGradeFile(const std::string& path)
{
    return evaluated(path, loadFreshGradeFile(path));
}

// The path only labels the result here; nothing is opened.
GradeFileEvaluation evaluateGradeFileBytes(const std::string& path, std::string_view bytes)
{
    return evaluated(path, loadFreshGradeFileBytes(bytes));
}
