/*
 * Checks the settings store: values cross between processes, abandoned temporary files go, missing
 * or wrong values give the default, and a damaged file is replaced. To get a second process the
 * program starts itself again through runChild() with a step and a directory in the environment;
 * kChildRan picks these up before main() and exits with the result as status. The writable path is
 * set before the store is fetched, so that the store works on the test's own directory.
 */
#include "engine/assets/FileUtils.h"
#include "engine/core/Clock.h"
#include "engine/storage/UserDefault.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using engine::FileUtils;
using engine::UserDefault;

namespace {

// Values that must survive the file exactly: limits, fractions that print long, texts with
// markup characters, line breaks, blanks at the ends and Chinese.
const int kInteger = INT_MIN;
const float kFloat = 0.1f;
// The comparison later is exact, so the file needs enough digits: up to 9 for a float and 17 for a
// double.
const double kDouble = 1.0 / 3.0;
// The text already holds "&amp;", so a store that unescapes twice, or fails to escape, gives
// something else back.
const char* const kText = "<a href=\"x\">&amp;</a>\n\t 中文 ";

void writeValues(UserDefault* store)
{
    store->setIntegerForKey("int", kInteger);
    store->setIntegerForKey("int_max", INT_MAX);
    store->setBoolForKey("bool", true);
    store->setStringForKey("text", kText);
    store->setStringForKey("empty", "");
    store->setFloatForKey("float", kFloat);
    store->setDoubleForKey("double", kDouble);
}

bool valuesMatch(UserDefault* store)
{
    // The defaults passed in, 7, false and "x", differ from what was written, so a missing key
    // cannot pass for a match.
    return store->getIntegerForKey("int", 7) == kInteger
        && store->getIntegerForKey("int_max") == INT_MAX
        && store->getBoolForKey("bool", false)
        && store->getStringForKey("text") == kText
        && store->hasKey("empty") && store->getStringForKey("empty", "x").empty()
        && store->getFloatForKey("float") == kFloat
        && store->getDoubleForKey("double") == kDouble;
}

// The test program doubles as the second process: started with QV_SETTINGS_CHILD set, it does
// one step on the store in the named directory and exits before any test runs.
int runChildStep(const std::string& step, const std::string& directory)
{
    FileUtils::getInstance()->setWritablePath(directory);
    UserDefault* store = UserDefault::getInstance();
    if (step == "write") {
        writeValues(store);
        store->setIntegerForKey("changed", 1);
        // The caller leaves by _exit(), which runs no destructors, so the save has to be asked for
        // here.
        return store->flush() ? 0 : 1;
    }
    if (step == "read") {
        return valuesMatch(store) && store->getIntegerForKey("changed") == 2 ? 0 : 1;
    }
    if (step == "read-one") {
        return store->getIntegerForKey("after_damage") == 42 ? 0 : 1;
    }
    return 2;
}

// Initialised before main(), so a child never reaches the tests; the constants used by the steps
// are compile-time values and already set. In a normal run the variable is absent and this is just
// false.
const bool kChildRan = [] {
    const char* child = std::getenv("QV_SETTINGS_CHILD");
    if (!child) {
        return false;
    }
    const std::string spec = child;
    const size_t colon = spec.find(':');
    _exit(runChildStep(spec.substr(0, colon), spec.substr(colon + 1)));
}();

int runChild(const std::string& step, const std::string& directory)
{
    // The environment list only points into this string, which therefore has to live until the
    // spawn is done.
    const std::string variable = "QV_SETTINGS_CHILD=" + step + ":" + directory;
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.push_back(*entry);
    }
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* argv[] = {program, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environment.data()) != 0) {
        return -1;
    }
    int status = 0;
    // Waiting means the child has finished with the file when the caller looks. A failed start or
    // a death by signal gives -1, which no exit status can equal.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(UserDefaultTest, ValuesCrossToAnotherProcessBothWays)
{
    qvtest::TempDir dir;
    ASSERT_EQ(runChild("write", dir.path()), 0);

    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(valuesMatch(store));
    EXPECT_EQ(store->getIntegerForKey("changed"), 1);

    store->setIntegerForKey("changed", 2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(runChild("read", dir.path()), 0);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{UserDefault::fileName()});
}

TEST(UserDefaultTest, OpeningRemovesTheTemporaryFilesOfDeadWriters)
{
    qvtest::TempDir dir;
    const std::string file = UserDefault::fileName();
    // A finished child's id stands for a writer killed before its rename.
    pid_t dead = 0;
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    ASSERT_EQ(posix_spawn(&dead, program, nullptr, nullptr, argv, environ), 0);
    // Once waited for, the process is gone from the system; before that its id would still be
    // taken.
    waitpid(dead, nullptr, 0);
    const std::string stale[] = {file + "." + std::to_string(dead) + ".tmp",
        file + "." + std::to_string(getpid()) + ".tmp"};
    // A living process, an id that is not a number and another base name: each must be left alone.
    const std::string kept[] = {file + "." + std::to_string(getppid()) + ".tmp", file + ".abc.tmp",
        "Other.xml.1.tmp"};
    for (const std::string& name : stale) {
        std::ofstream(dir.file(name)) << "<settings>";
    }
    for (const std::string& name : kept) {
        std::ofstream(dir.file(name)) << "<settings>";
    }

    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault::getInstance()->setIntegerForKey("a", 1);
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;
    }
}

TEST(UserDefaultTest, MissingOrMistypedValuesGiveTheDefault)
{
    qvtest::TempDir dir;
    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("word", "abc");
    // Leading digits are not enough: the whole text has to be a number, or the default of 5 comes
    // back.
    store->setStringForKey("partly", "12abc");

    EXPECT_EQ(store->getIntegerForKey("nothing", 5), 5);
    EXPECT_TRUE(store->getBoolForKey("nothing", true));
    EXPECT_EQ(store->getStringForKey("nothing", "d"), "d");
    EXPECT_EQ(store->getFloatForKey("nothing", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("nothing", 2.5), 2.5);
    EXPECT_EQ(store->getIntegerForKey("word", 5), 5);
    EXPECT_EQ(store->getIntegerForKey("partly", 5), 5);
    EXPECT_TRUE(store->getBoolForKey("word", true));
    EXPECT_EQ(store->getDoubleForKey("word", 2.5), 2.5);

    store->setIntegerForKey("number", 12);
    EXPECT_EQ(store->getStringForKey("number"), "12");
    EXPECT_EQ(store->getDoubleForKey("number"), 12.0);
    store->removeKey("number");
    EXPECT_FALSE(store->hasKey("number"));
}

struct DamagedFile {
    const char* name;
    // A std::string, since the content may hold zero bytes. The Binary case gives its length of 10
    // by hand, as the literal would otherwise end at its first byte.
    std::string content;
};

TEST(UserDefaultTest, AnIntegerCanKeepTheTimesOfItsChanges)
{
    qvtest::TempDir dir;
    FileUtils::getInstance()->setWritablePath(dir.path());
    UserDefault* store = UserDefault::getInstance();
    // The stamps are whole seconds: 1700000000500 ms gives 1700000000.
    engine::Clock::useManualTime(1700000000500);

    store->setIntegerForKey("gamePlayNum", 3, true);
    EXPECT_EQ(store->getIntegerForKey("gamePlayNum"), 3);
    EXPECT_EQ(store->getStringForKey("gamePlayNum_time_now"), "1700000000");
    EXPECT_FALSE(store->hasKey("gamePlayNum_time_last"));

    // One day on, 86400 s: the old "now" becomes "last" and the new one is 1700000000 + 86400 =
    // 1700086400.
    engine::Clock::advanceManualTime(86400 * 1000.0);
    store->setIntegerForKey("gamePlayNum", 2, true);
    EXPECT_EQ(store->getStringForKey("gamePlayNum_time_now"), "1700086400");
    EXPECT_EQ(store->getStringForKey("gamePlayNum_time_last"), "1700000000");

    store->setIntegerForKey("gamePlayNum", 1, false);
    EXPECT_EQ(store->getStringForKey("gamePlayNum_time_now"), "1700086400");
    // The clock is shared by the program, so later tests need the real time back.
    engine::Clock::useSystemTime();
}

class DamagedSettingsTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedSettingsTest, GivesDefaultsAndIsReplacedByTheNextSave)
{
    qvtest::TempDir dir;
    std::ofstream(dir.file(UserDefault::fileName()), std::ios::binary) << GetParam().content;
    FileUtils::getInstance()->setWritablePath(dir.path());

    ::testing::internal::CaptureStderr();
    // The damage is reported during this call, so the capture of stderr has to be around it.
    UserDefault* store = UserDefault::getInstance();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("damaged"), std::string::npos) << log;
    // Two of the contents do name the key "a" with a 1, so getting the defaults shows that nothing
    // of a damaged file is taken over.
    EXPECT_EQ(store->getIntegerForKey("a", 3), 3);
    EXPECT_EQ(store->getStringForKey("a", "d"), "d");

    store->setIntegerForKey("after_damage", 42);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(runChild("read-one", dir.path()), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest,
    ::testing::Values(DamagedFile{"Empty", ""},
        DamagedFile{"Truncated", "<?xml version=\"1.0\"?>\n<settings>\n  <value key=\"a\" text=\"1"},
        DamagedFile{"Binary", std::string("\x00\xff\x13garbage", 10)},
        DamagedFile{"OtherRoot", "<other><value key=\"a\" text=\"1\"/></other>"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

} // namespace
