#include "file/GradeFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

class GradeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("zensio-folder-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(GradeFolderTest, ListsTheGradeFilesSortedByteByByte)
{
    for (const char* name : {"zoe.zsn", "Ärger.zsn", "anna.zsn", "Zoe.zsn", "notiz.txt", "alt.zsn.bak", "b.ZSN"})
        write(name, "");
    fs::create_directories(m_folder / "unter.zsn");
    write("unter.zsn/innen.zsn", "");

    const auto files = gradeFilesInFolder(m_folder.string());
    ASSERT_TRUE(files);
    // Upper case before lower case, the umlaut's lead byte 0xC3 after all of ASCII; the
    // subfolder stays in for the load routine to refuse, its contents are not read.
    EXPECT_EQ(*files, (std::vector<std::string>{path("Zoe.zsn"), path("anna.zsn"), path("unter.zsn"), path("zoe.zsn"),
                                                path("Ärger.zsn")}));
}

TEST_F(GradeFolderTest, FolderThatCannotBeListedIsNothing)
{
    EXPECT_FALSE(gradeFilesInFolder(path("fehlt")));
    EXPECT_FALSE(gradeFilesInFolder(write("datei.zsn", "")));
}

TEST_F(GradeFolderTest, ArgumentsExpandFoldersAndKeepFiles)
{
    fs::create_directories(m_folder / "klasse");
    const std::string b = write("klasse/b.zsn", "");
    const std::string a = write("klasse/a.zsn", "");
    fs::create_directories(m_folder / "leer");
    const std::string single = write("einzeln.zsn", "");

    const GradeFileArguments expanded =
        expandGradeFileArguments({single, path("klasse"), path("leer"), path("fehlt.zsn"), single});
    EXPECT_EQ(expanded.files, (std::vector<std::string>{single, a, b, path("fehlt.zsn"), single}));
    EXPECT_EQ(expanded.foldersWithoutGradeFiles, std::vector<std::string>{path("leer")});
    // A trailing slash does not double the separator.
    EXPECT_EQ(expandGradeFileArguments({path("klasse") + "/"}).files, (std::vector<std::string>{a, b}));
}

TEST_F(GradeFolderTest, FileNameWithoutItsFolder)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"anna.zsn", "anna.zsn"},
        {"klasse/anna.zsn", "anna.zsn"},
        {"/a/b/klasse/", "klasse"},
        {"klasse//", "klasse"},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
}

} // namespace
