/*
 * Sets the online setting "Log" and checks how the shared log turns it into a level and a mode,
 * then what reaches stderr or a numbered file in the writable folder. The setting has to be in
 * place before sharedLog is called, because the tests read the new level and mode from the log
 * that call returns. Mode 1 writes to the console and mode 2 to a file; messages numbered below
 * the level are dropped. The later tests cover a timer that logs on leaving its scope and a
 * counter of objects by class name.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "game/common/Log.h"
#include "game/common/LogTime.h"
#include "game/common/LogVector.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "tests/support/OnlineSetting.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, LevelAndModeFromDeviceEntries)
{
    // An entry holds brand, model, version, level and mode. The first entry serves as the default
    // for devices that no later entry names, so "Other" gets 3 and 2 while the Acme device gets 1
    // and 1. Matching is exact, including upper and lower case.
    const std::string twoEntries = "x,y,z,3,2;Acme,Rocket,9,1,1;";
    struct Case {
        std::string config;
        const char* brand;
        const char* model;
        const char* version;
        LOG_LEVEL level;
        LOG_MODE mode;
    } cases[] = {
        {twoEntries, "Acme", "Rocket", "9", 1, 1},
        {twoEntries, "Other", "Rocket", "9", 3, 2},
        {twoEntries, "Acme", "Rocket", "10", 3, 2},
        {twoEntries, "acme", "Rocket", "9", 3, 2},
        {";Acme,Rocket,9,4,2", "Other", "Rocket", "9", 1, 1},
        {";Acme,Rocket,9,4,2", "Acme", "Rocket", "9", 4, 2},
        {"0,0,0,7,0;", "a", "b", "c", 4, 1},
        {"0,0,0,-3,5;", "a", "b", "c", 1, 2},
        {"0,0,0,x,2", "a", "b", "c", 1, 2},
        {"0,0,0,3;", "a", "b", "c", 1, 1},
        {"0,0,0,3,2;Acme,Rocket,9,2;", "Acme", "Rocket", "9", 3, 2},
        {"0,0,0,3,2;Acme,Rocket,9,2,1;Acme,Rocket,9,4,1", "Acme", "Rocket", "9", 2, 1},
    };
    // The later rows cover odd input: level 7 is limited to 4 and -3 to 1, mode 0 becomes 1 and 5
    // becomes 2. A level that is no number gives 1. An entry with only four fields is ignored, and
    // of two entries for one device the first wins.
    for (const Case& c : cases) {
        const LogChoice choice = Log::chooseLevelAndMode(c.config, c.brand, c.model, c.version);
        EXPECT_EQ(choice.level, c.level) << c.config << " on " << c.brand;
        EXPECT_EQ(choice.mode, c.mode) << c.config << " on " << c.brand;
    }
}

// The plain test process has no host, so the device texts are empty: ",,," names this device.
TEST(Log, EntryNamingThisDeviceKeepsTheConsole)
{
    qvtest::setOnlineSetting("Log", "0,0,0,3,2;,,,1,1;");
    Log* log = Log::sharedLog();
    EXPECT_EQ(log->getLogLevel(), 1);
    EXPECT_EQ(log->getLogMode(), 1);
    testing::internal::CaptureStderr();
    log->logInfo(1, "important %d", 7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("important 7"), std::string::npos);
}

TEST(Log, FileModeTakesFirstFreeNumberAndFiltersByLevel)
{
    qvtest::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    const std::string date = getSysDate(TimeFormatYearFirst, TimeSepDash);
    // Occupies number 1 for today, so the log has to move on to number 2 and leave this text
    // untouched.
    std::ofstream(dir.file("_" + date + "_1.txt")) << "earlier run";
    qvtest::setOnlineSetting("Log", "0,0,0,3,2;");

    Log* log = Log::sharedLog();
    EXPECT_EQ(log->getLogLevel(), 3);
    EXPECT_EQ(log->getLogMode(), 2);
    // 1 is below the level 3, so this message must not reach the file; 3 itself is still kept.
    log->logInfo(1, "dropped");
    log->logInfo(3, "kept %s", "three");
    log->logInfo(4, "kept four");
    log->logError("bad %d", 5);

    EXPECT_EQ(readAll(dir.file("_" + date + "_1.txt")), "earlier run");
    const std::string written = readAll(dir.file("_" + date + "_2.txt"));
    EXPECT_NE(written.find("Log config: 0,0,0,3,2;\n"), std::string::npos);
    EXPECT_EQ(written.find("dropped"), std::string::npos);
    // Only the end of the file is compared because the log writes its own opening lines first,
    // among them the config text.
    const std::string tail = "kept three\nkept four\nError: bad 5\n";
    ASSERT_GE(written.size(), tail.size());
    EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
    // The name is worked out at the time of the call: with files 1 and 2 now present, the first
    // free number is 3, not the file being written.
    EXPECT_EQ(log->getFileName(), dir.file("_" + date + "_3.txt"));
}

TEST(Log, LongMessageIsCutToTheBuffer)
{
    qvtest::TempDir dir;
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    qvtest::setOnlineSetting("Log", "0,0,0,1,2;");
    Log* log = Log::sharedLog();
    const std::string huge(200000, 'x');
    log->logInfo(3, "%s", huge.c_str());
    const std::string written = readAll(dir.file("_" + getSysDate(TimeFormatYearFirst, TimeSepDash) + "_1.txt"));
    // The message is cut to 102399 characters, which with the closing zero makes 102400 bytes, and
    // the line break is still added. The search for one more x shows that nothing longer was
    // written.
    EXPECT_NE(written.find(std::string(102399, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(written.find(std::string(102400, 'x')), std::string::npos);
}

TEST(Log, VectorDumpWritesLabelElementsAndRule)
{
    qvtest::setOnlineSetting("Log", "0,0,0,1,1;");
    Log::sharedLog();
    testing::internal::CaptureStderr();
    LogVector("heroes", {"a", "b", "c"}, true);
    // With false as the last argument nothing is written, so the exact comparison below would fail
    // if "quiet" appeared.
    LogVector("quiet", {"a"}, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heroes\n\t0: a\n\t1: b\n\t2: c\n-----------------------\n");
}

TEST(Log, ScopeTimerWritesTheElapsedMilliseconds)
{
    qvtest::setOnlineSetting("Log", "0,0,0,3,1;");
    Log::sharedLog();
    engine::Clock::useManualTime(1000000);
    testing::internal::CaptureStderr();
    {
        // The timer formats its label like printf and writes when it is destroyed, so the inner
        // block is needed to end its life before the captured text is read.
        LogTime timer("load %d", 7);
        engine::Clock::advanceManualTime(250);
    }
    // The manual clock is shared by the process, so later tests would otherwise see time standing
    // still.
    engine::Clock::useSystemTime();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "load 7 spend time:250.\n");
}

TEST(VZLeakUtils, CountsUpAndDownByName)
{
    VZLeakUtils* leaks = VZLeakUtils::share();
    leaks->addClass("ItemData");
    leaks->addClass("ItemData");
    leaks->addClass("RoleData");
    EXPECT_EQ(leaks->getCount("ItemData"), 2);
    leaks->removeClass("ItemData");
    EXPECT_EQ(leaks->getCount("ItemData"), 1);
    leaks->removeClass("ItemData");
    // The count is already 0 here and stays there instead of going negative. Removing a name that
    // was never added is accepted too.
    leaks->removeClass("ItemData");
    leaks->removeClass("Never");
    EXPECT_EQ(leaks->getCount("ItemData"), 0);
    EXPECT_EQ(leaks->getCount("RoleData"), 1);
    // The counter object must outlive a clearing of the pool, since `leaks` is used again
    // afterwards.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(leaks->getCount("RoleData"), 1);
}

} // namespace
