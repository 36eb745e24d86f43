/*
 * Starts the DataManager hub from prepared packages and settings and checks what the start leaves
 * behind: the copied database, selections, sound switches, clocks, guide type and stored app
 * version. The first shareDataManager() call does the start and later calls return the same
 * object, so package, settings and version reader must be in place before it. Starts that must
 * fail run as death tests, because they end the process.
 */
#include "game/data/hub/DataManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/storage/UserDefault.h"
#include "game/data/DBUtil.h"
#include "tests/support/DataPackage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Reads through stream buffer iterators, which skip no whitespace, so binary files compare byte
// for byte. A file that cannot be opened gives an empty string.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

TEST(DataManagerTest, StartsFromTheBuiltPackageCopiedOverTheWritableCopy)
{
    qvtest::TempDir writable;
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    // A stale file under the same name: the start must replace it, not keep it because it exists.
    std::ofstream(writable.file("rvq.png"), std::ios::binary) << "an older copy";

    DataManager* hub = DataManager::shareDataManager();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub, DataManager::shareDataManager());
    const std::string packaged = std::string(QV_PACKAGE_DIR) + "/rvq/rvq.png";
    EXPECT_EQ(fileBytes(writable.file("rvq.png")), fileBytes(packaged));
    EXPECT_TRUE(isDBEncry(writable.file("rvq.png")));
    EXPECT_EQ(DBUtil::select(hub->getGameInfoDB(), "language", "EN", "Key = '金币'"), "Coins");

    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1002", "1003"}));
    EXPECT_EQ(hub->getCurrentMissionType(), 1);
    EXPECT_EQ(hub->getCurrentMission(1), hub->getUserData()->getMissionByType(1));
    // -1 stands for the current mission type, which is 1 here. Type 4 has no current mission and
    // gives an empty string.
    EXPECT_EQ(hub->getCurrentChapter(-1), hub->getUserData()->getChapter(1));
    EXPECT_EQ(hub->getCurrentMission(4), "");
    EXPECT_TRUE(hub->getISBGMusic());
    EXPECT_TRUE(hub->getISSoundEffect());
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(DataManagerTest, MusicAndEffectSwitchesComeFromTheSettings)
{
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    // Only the music key is stored, so the effects switch shows what a key never stored means: on.
    settings()->setBoolForKey("USER_DEFUALT_KEY_APP_ISMUSIC", false);
    DataManager* hub = DataManager::shareDataManager();
    EXPECT_FALSE(hub->getISBGMusic());
    EXPECT_TRUE(hub->getISSoundEffect());
    EXPECT_EQ(engine::SimpleAudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_GT(engine::SimpleAudioEngine::getInstance()->getEffectsVolume(), 0.0f);
}

TEST(DataManagerTest, SelectionsAndServerClock)
{
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMissionType(2);
    // With -1 the mission goes under the current type, 2, and type 1 keeps the one from the user
    // data.
    hub->setCurrentMission("4005", -1);
    EXPECT_EQ(hub->getCurrentMission(2), "4005");
    EXPECT_EQ(hub->getCurrentMission(1), hub->getUserData()->getMissionByType(1));

    // Frame time is added only once a server time is known: first the clock stays at 0, later 100
    // + 0.5 gives 100.5.
    hub->updateServerTime(0.5f);
    EXPECT_EQ(hub->getServerTime(), 0.0);
    hub->setServerTime(100.0);
    hub->setHasServerTime(true);
    hub->updateServerTime(0.5f);
    EXPECT_EQ(hub->getServerTime(), 100.5);
}

// The hub's system time is the engine's clock, so a test that sets the clock sets it too.
TEST(DataManagerTest, SystemTimeIsTheEngineClock)
{
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    DataManager* hub = DataManager::shareDataManager();
    // The time is in milliseconds: 1700000000250 splits into 1700000000 seconds and 250000
    // microseconds. One frame of 33.333 ms later the microseconds are 283333, and the tolerance of
    // 1 takes up the rounding.
    engine::Clock::useManualTime(1700000000250);
    timeval now = hub->getSystemTime();
    EXPECT_EQ(now.tv_sec, 1700000000);
    EXPECT_NEAR(static_cast<double>(now.tv_usec), 250000.0, 1.0);
    engine::Clock::advanceManualTime(1000.0 / 30);
    now = hub->getSystemTime();
    EXPECT_EQ(now.tv_sec, 1700000000);
    EXPECT_NEAR(static_cast<double>(now.tv_usec), 283333.0, 1.0);
    // The manual time is global, so it is switched off again for the tests that follow.
    engine::Clock::useSystemTime();
}

TEST(DataManagerDeathTest, AStaticDatabaseThatCannotBeKeyedEndsTheStart)
{
    qvtest::TempDir dir;
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {{"1"}})}, false);
    sqlite3* other = nullptr;
    // Puts a database under a different key in place of the package's own. sqlite3_key has to come
    // before the first statement, and the CREATE TABLE makes SQLCipher write the encrypted file.
    std::remove(package.databasePath().c_str());
    sqlite3_open(package.databasePath().c_str(), &other);
    sqlite3_key(other, "another key", 11);
    sqlite3_exec(other, "CREATE TABLE t (a TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // EXPECT_EXIT runs the call in a child process and checks its exit code and stderr, so the
    // test process itself goes on.
    EXPECT_EXIT(DataManager::shareDataManager(), testing::ExitedWithCode(1), "cannot start");
}

TEST(DataManagerDeathTest, AMissingStaticDatabaseEndsTheStart)
{
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    std::remove(package.databasePath().c_str());
    EXPECT_EXIT(DataManager::shareDataManager(), testing::ExitedWithCode(1), "cannot start");
}

// One start of the hub from a settings-store state left by earlier starts.
struct StartCase {
    const char* name;
    int restore;            // "is_restore"
    int storedType;         // "USER_DEFUALT_KEY_USER_TYPE", 0 = never stored
    const char* stored;     // "USER_DEFUALT_KEY_APP_VERSION", nullptr = never stored
    const char* running;    // the app version of this start
    int guideType;
    // Differs from guideType after a restore: the hub then reports 3 and leaves the stored value
    // alone.
    int storedTypeAfter;    // 0 = still not stored
    // True when the stored version is below 2, as for 1.8.2 and 0.9; a version never stored gives
    // false.
    bool updateBefore2;
    bool newVersion;        // badges lit and the running version stored
};

class DataManagerStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(DataManagerStartTest, GuideTypeAndAppVersionRules)
{
    const StartCase& c = GetParam();
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    if (c.restore) {
        settings()->setIntegerForKey("is_restore", c.restore);
    }
    if (c.storedType) {
        settings()->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", c.storedType);
    }
    if (c.stored) {
        settings()->setStringForKey("USER_DEFUALT_KEY_APP_VERSION", c.stored);
    }
    const std::string running = c.running;
    // The lambda holds its own copy of the string, so it stays valid after the test body ends.
    DataManager::setAppVersionReader([running] { return running; });

    DataManager* hub = DataManager::shareDataManager();
    EXPECT_EQ(hub->getGuideType(), c.guideType);
    EXPECT_EQ(settings()->getIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 0), c.storedTypeAfter);
    EXPECT_EQ(hub->getUpdateBefore2(), c.updateBefore2);
    EXPECT_EQ(settings()->getIntegerForKey("redPoint_4", 1), c.newVersion ? 2 : 1);
    EXPECT_EQ(settings()->getIntegerForKey("redPoint_27", 1), c.newVersion ? 2 : 1);
    EXPECT_EQ(settings()->getStringForKey("USER_DEFUALT_KEY_APP_VERSION", "(none)"),
              c.newVersion ? running : (c.stored ? c.stored : "(none)"));
}

// A restore comes first and gives guide type 3. Otherwise a stored type is kept, and with none
// stored the type is 3 if an app version is stored and 2 if not. The badges follow the version
// alone: an older or absent stored version lights them, an equal one does not.
INSTANTIATE_TEST_SUITE_P(
    SettingsStates, DataManagerStartTest,
    testing::Values(StartCase{"FreshInstall", 0, 0, nullptr, "2.1.0", 2, 2, false, true},
                    StartCase{"UpdateFrom1x", 0, 0, "1.8.2", "2.1.0", 3, 3, true, true},
                    StartCase{"UpdateFrom2x", 0, 0, "2.0.1", "2.1.0", 3, 3, false, true},
                    StartCase{"SameVersion", 0, 2, "2.1.0", "2.1.0", 2, 2, false, false},
                    StartCase{"StoredTypeKept", 0, 1, "0.9", "2.1.0", 1, 1, true, true},
                    StartCase{"RestoredSave", 1, 2, "2.1.0", "2.1.0", 3, 2, false, false},
                    StartCase{"RestoredNothingStored", 1, 0, nullptr, "2.1.0", 3, 0, false, true}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
