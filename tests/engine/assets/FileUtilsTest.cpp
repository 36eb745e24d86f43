/*
 * Checks how file names are resolved, read, written and removed, using two temporary directories
 * as the package root and the writable directory. The FileUtils instance is shared by the whole
 * process, so the fixture points it at fresh directories before each test. Reads go through the
 * search paths, while relative writes and removals go to the writable directory.
 */
#include "engine/assets/FileUtils.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::FileUtils;

namespace {

void makeFile(const std::string& path, const std::string& content)
{
    // A stream does not create missing directories, so they are made first. Binary mode keeps the
    // bytes exactly as given.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files = FileUtils::getInstance();
        files->setPackageRoot(root.path());
        files->setWritablePath(writable.path());
    }

    qvtest::TempDir root;
    qvtest::TempDir writable;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot)
{
    qvtest::TempDir outside;
    makeFile(root.file("ui/x.txt"), "ui");
    makeFile(root.file("data/x.txt"), "data");
    makeFile(root.file("data/y.txt"), "data");
    makeFile(root.file("x.txt"), "root");
    makeFile(root.file("z.txt"), "root");
    makeFile(root.file("data/sub/w.txt"), "data");
    makeFile(outside.file("o.txt"), "outside");
    // A directory with the wanted file's name in the first search path: the lookup must pass over
    // it and find data/d.txt.
    std::filesystem::create_directories(root.file("ui/d.txt"));
    makeFile(root.file("data/d.txt"), "data");
    files->setSearchPaths({"ui", "data/", outside.path()});

    struct Case {
        const char* name;
        std::string expected;
    };
    // x.txt exists in three places and the earliest search path wins, while z.txt is found only in
    // the root, tried last. An absolute path comes back unchanged even when nothing is there, so a
    // non-empty result does not prove that the file exists.
    const Case cases[] = {
        {"x.txt", root.file("ui/x.txt")},
        {"y.txt", root.file("data/y.txt")},
        {"z.txt", root.file("z.txt")},
        {"sub/w.txt", root.file("data/sub/w.txt")},
        {"o.txt", outside.file("o.txt")},
        {"d.txt", root.file("data/d.txt")},
        {"missing.txt", ""},
        {"", ""},
        {"/absolute/not/there.txt", "/absolute/not/there.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
    }

    // Setting replaces the whole list and adding appends to it, so data now wins over ui. Both are
    // stored with a trailing slash.
    files->setSearchPaths({"data"});
    files->addSearchPath("ui");
    EXPECT_EQ(files->fullPathForFilename("x.txt"), root.file("data/x.txt"));
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"data/", "ui/"}));
}

TEST_F(FileUtilsTest, DirectoriesEndWithSlashAndTheWritableOneIsCreated)
{
    const std::string fresh = writable.file("new/dir");
    files->setWritablePath(fresh);
    EXPECT_EQ(files->getWritablePath(), fresh + "/");
    EXPECT_TRUE(files->isDirectoryExist(fresh));
    EXPECT_EQ(files->getPackageRoot().back(), '/');
}

TEST_F(FileUtilsTest, WholeFileReadsKeepEveryByte)
{
    // The explicit length of 7 is needed because the text contains a zero byte, at which a plain
    // literal would be cut off.
    const std::string bytes("a\0b\r\nc\xff", 7);
    makeFile(root.file("data/blob.bin"), bytes);
    files->addSearchPath("data");

    EXPECT_EQ(files->getStringFromFile("blob.bin"), bytes);
    const std::vector<unsigned char> data = files->getDataFromFile("blob.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(files->getStringFromFile("none.bin"), "");
    EXPECT_TRUE(files->getDataFromFile("none.bin").empty());
    EXPECT_TRUE(files->isFileExist("blob.bin"));
    EXPECT_FALSE(files->isFileExist("none.bin"));
    EXPECT_FALSE(files->isFileExist("data"));
}

TEST_F(FileUtilsTest, WritesReportWhatWasWrittenAndReplaceTheFile)
{
    EXPECT_EQ(files->writeStringToFile("a longer first version", "save.txt"), 22);
    // The second text is shorter, so leftovers of the first would show if the file were not
    // truncated.
    EXPECT_EQ(files->writeStringToFile("short", "save.txt"), 5);
    EXPECT_EQ(files->getStringFromFile(writable.file("save.txt")), "short");
    EXPECT_EQ(files->writeStringToFile("", "empty.txt"), 0);
    EXPECT_TRUE(files->isFileExist(writable.file("empty.txt")));

    const unsigned char data[] = {0, 1, 2, 255};
    const std::string absolute = root.file("abs.bin");
    EXPECT_EQ(files->writeDataToFile(data, sizeof data, absolute), 4);
    EXPECT_EQ(files->getDataFromFile(absolute).size(), 4u);

    // -1 means the file could not be opened. /dev/full opens but refuses the data, which gives 0,
    // the same result as writing an empty text.
    EXPECT_EQ(files->writeStringToFile("x", "no/such/dir/file.txt"), -1);
    EXPECT_EQ(files->writeStringToFile("x", "/dev/full"), 0);
}

TEST_F(FileUtilsTest, RemovalTakesRelativePathsBelowTheWritableDirectory)
{
    files->writeStringToFile("x", "gone.txt");
    EXPECT_TRUE(files->removeFile("gone.txt"));
    EXPECT_FALSE(files->isFileExist(writable.file("gone.txt")));
    // Removing a file that is no longer there reports false.
    EXPECT_FALSE(files->removeFile("gone.txt"));
}

} // namespace
