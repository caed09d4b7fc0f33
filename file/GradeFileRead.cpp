/*
 * Reads a grade file from disk under a check of file type and size and decodes it into a reset
 * sheet. The path variant fetches the bytes first and passes them to the bytes variant, so both
 * decode alike. A failure is returned as a value with its kind, and the descriptor is closed on
 * return.
 */
#include "file/GradeFileRead.h"

#include "core/SheetReset.h"
#include "file/GradeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Closes the descriptor on every way out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    ~FileDescriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

LoadedGradeFile failed(LoadFailure failure, std::string text)
{
    LoadedGradeFile loaded;
    loaded.failure = failure;
    loaded.error = std::move(text);
    return loaded;
}

// Reads up to limit + 1 bytes, so that a larger file is recognised without reading it whole.
std::optional<std::string> readAtMost(int descriptor, std::size_t limit)
{
    std::string bytes;
    char chunk[65536];
    // The loop goes on at exactly limit bytes: with 1048576 and full chunks of 65536, sixteen
    // reads reach the limit and a further one finds the end or the excess. The result can
    // therefore pass the limit by up to one chunk, and the caller checks its size.
    while (bytes.size() <= limit) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

} // namespace

GradeFileBytes readGradeFileBytes(const std::string& path)
{
    // O_NONBLOCK: opening a pipe without a writer must not wait; a regular file ignores it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {
    };
    // fstat asks about the opened descriptor, not the path, so the checks hold for the very file
    // that is read.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {LoadFailure::Unreadable, {}};
    if (static_cast<unsigned long long>(status.st_size) > kLargestGradeFile)
        return {LoadFailure::TooLarge, {}};
    std::optional<std::string> bytes = readAtMost(file.get(), kLargestGradeFile);
    if (!bytes)
        return {LoadFailure::Unreadable, {}};
    // The file can grow after fstat, so the bytes really read are measured again.
    if (bytes->size() > kLargestGradeFile)
        return {LoadFailure::TooLarge, {}};
    return {LoadFailure::None, std::move(*bytes)};
}

LoadedGradeFile loadFreshGradeFile(const std::string& path)
{
    const GradeFileBytes read = readGradeFileBytes(path);
    if (read.failure != LoadFailure::None)
        return failed(read.failure, kOpenFailedText);
    return loadFreshGradeFileBytes(read.bytes);
}

LoadedGradeFile loadFreshGradeFileBytes(std::string_view bytes)
{
    LoadedGradeFile loaded;
    resetSheet(loaded.sheet);
    GradeFileLoad load = loadGradeFile(bytes, loaded.sheet);
    if (!load.ok) {
        loaded.failure = LoadFailure::Damaged;
        loaded.error = std::move(load.error);
        return loaded;
    }
    loaded.emptyFile = load.emptyFile;
    loaded.notices = std::move(load.notices);
    return loaded;
}
