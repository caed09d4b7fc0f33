/*
 * Tests loading a grade file from a path, both for files that must be read and for paths that must
 * be refused. The fixture gives each test an empty temporary folder; the tests put files, links, a
 * pipe or a socket there and hand the path to loadFreshGradeFile. Its result carries the loaded
 * sheet, a failure kind and an error text, and the table test shows that different failure kinds
 * share one text.
 */
#include "file/GradeFileRead.h"

#include "file/GradeFile.h"
#include "tests/support/SheetFixtures.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

class GradeFileReadTest : public ::testing::Test
{
public:
    // Public because the case lambdas call it through a GradeFileReadTest reference, which
    // protected access from a derived test class does not allow.
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

protected:
    void SetUp() override
    {
        // The process id keeps test runs that overlap apart; remove_all clears what an earlier
        // process with the same id may have left.
        m_folder = fs::temp_directory_path() / ("zensio-read-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        fs::permissions(m_folder, fs::perms::owner_all);
        fs::remove_all(m_folder);
    }

    fs::path m_folder;
};

void writeFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are written out
    // before the caller opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A socket file that nobody reads from; opening it must not wait.
void makeSocket(const std::string& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that one byte of the zeroed sun_path remains as the terminator.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    // bind creates the file, and it stays in the folder after the descriptor is closed.
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}

TEST_F(GradeFileReadTest, ReadsAGradeFileIntoAFreshSheet)
{
    writeFile(path("anna.zsn"), storeGradeFile(passingSheet()));
    const LoadedGradeFile loaded = loadFreshGradeFile(path("anna.zsn"));
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(storeGradeFile(loaded.sheet), storeGradeFile(passingSheet()));
}

// Whatever is not a regular grade file ends at once with the one message, and nothing hangs.
TEST_F(GradeFileReadTest, WhatIsNoRegularFileIsRefusedAtOnce)
{
    struct Case {
        const char* name;
        std::function<std::string(GradeFileReadTest&)> make;
        LoadFailure failure;
    };
    const std::vector<Case> cases{
        {"missing", [](GradeFileReadTest& t) { return t.path("fehlt.zsn"); }, LoadFailure::Unreadable},
        {"folder",
         [](GradeFileReadTest& t) {
             fs::create_directory(t.path("ordner.zsn"));
             return t.path("ordner.zsn");
         },
         LoadFailure::Unreadable},
        {"named pipe",
         [](GradeFileReadTest& t) {
             // EXPECT, because ASSERT returns without a value and this lambda returns a string.
             // With no writer, a plain blocking open for reading would wait here.
             EXPECT_EQ(::mkfifo(t.path("pipe.zsn").c_str(), 0600), 0);
             return t.path("pipe.zsn");
         },
         LoadFailure::Unreadable},
        {"socket",
         [](GradeFileReadTest& t) {
             makeSocket(t.path("sock.zsn"));
             return t.path("sock.zsn");
         },
         LoadFailure::Unreadable},
        {"endless device", [](GradeFileReadTest&) { return std::string("/dev/zero"); }, LoadFailure::Unreadable},
        {"terminal device", [](GradeFileReadTest&) { return std::string("/dev/tty"); }, LoadFailure::Unreadable},
        {"symlink loop",
         [](GradeFileReadTest& t) {
             // The first link may point to a name that does not exist yet; the second closes the
             // loop.
             fs::create_symlink(t.path("b.zsn"), t.path("a.zsn"));
             fs::create_symlink(t.path("a.zsn"), t.path("b.zsn"));
             return t.path("a.zsn");
         },
         LoadFailure::Unreadable},
        {"far too large",
         [](GradeFileReadTest& t) {
             // One byte over the limit, the smallest size that must give TooLarge.
             writeFile(t.path("riesig.zsn"), std::string(kLargestGradeFile + 1, '\xFF'));
             return t.path("riesig.zsn");
         },
         LoadFailure::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedGradeFile loaded = loadFreshGradeFile(c.make(*this));
        EXPECT_EQ(loaded.failure, c.failure);
        EXPECT_EQ(loaded.error, kOpenFailedText);
    }
}

TEST_F(GradeFileReadTest, FileWithoutReadPermissionIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    writeFile(path("geheim.zsn"), storeGradeFile(passingSheet()));
    // Only the file loses its permissions; the folder stays writable, so TearDown can still delete
    // it.
    fs::permissions(path("geheim.zsn"), fs::perms::none);
    EXPECT_EQ(loadFreshGradeFile(path("geheim.zsn")).failure, LoadFailure::Unreadable);
}

TEST_F(GradeFileReadTest, SymlinkToAGradeFileIsRead)
{
    writeFile(path("anna.zsn"), storeGradeFile(passingSheet()));
    fs::create_symlink(path("anna.zsn"), path("verweis.zsn"));
    EXPECT_TRUE(loadFreshGradeFile(path("verweis.zsn")).ok());
}

} // namespace
