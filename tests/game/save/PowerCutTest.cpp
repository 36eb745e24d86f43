// A power cut is a process killed without warning: what a write had finished must be in the
// save at the next start, and the save must still open.
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/hub/BackPackData.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/hub/UserData.h"
#include "tests/support/KillTrial.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using savetest::StoredSave;

namespace {

// Starts the game in a child, makes the writes there and kills it right after; the save of the
// next start (in this process).
UserData* restartAfterKilled(const std::string& dir, const std::function<void(UserData*)>& writes)
{
    const int status = savetest::runInChild([&] {
        UserData* save = savetest::startGame(dir);
        ASSERT_NE(nullptr, save);
        writes(save);
        raise(SIGKILL);
    });
    EXPECT_EQ(128 + SIGKILL, status);
    UserData* save = savetest::startGame(dir);
    EXPECT_TRUE(save && save->isSaveWorking());
    return save;
}

} // namespace

TEST(PowerCut, KilledRightAfterAWriteKeepsThatWrite)
{
    qvtest::TempDir dir;
    UserData* save = restartAfterKilled(dir.path(), [](UserData* save) {
        save->setVirNumber(4, 44, true);
        save->setStringForKey("last", "written");
    });
    ASSERT_NE(nullptr, save);
    EXPECT_EQ(44, save->getVirNumber(4));
    EXPECT_EQ("written", save->getStringForKey("last", ""));
}

// Commits made while a battle holds the flushes waited for no disk; a killed process keeps them.
TEST(PowerCut, KilledAfterHeldCommitsKeepsThem)
{
    qvtest::TempDir dir;
    UserData* save = restartAfterKilled(dir.path(), [](UserData* save) {
        SaveJournal::holdFlushes();
        save->setVirNumber(4, 44, true);
        save->getBackPackData()->addItemData(savetest::makeItem(101, 3));
    });
    ASSERT_NE(nullptr, save);
    EXPECT_EQ(44, save->getVirNumber(4));
    StoredSave stored(dir.path());
    EXPECT_EQ("ok", stored.value("pragma integrity_check"));
    EXPECT_EQ("3", stored.value("select num from backpack where itemid='101'"));
}

TEST(PowerCut, KilledDuringAStreamOfWritesLosesAtMostTheChangeUnderWay)
{
    qvtest::TempDir dir;
    int done = 0;
    int status = 0;
    // The child is let go on with its next change and killed while making it.
    const int reports = qvtest::killWhileWorking<int>([&](const std::function<bool(const int&)>& report) {
        UserData* save = savetest::startGame(dir.path());
        for (int i = 1; save; ++i) {
            save->setIntForKey("counter", i);
            if (!report(i)) {
                break;
            }
        }
    }, 25, done, status);
    ASSERT_EQ(25, reports);
    ASSERT_EQ(25, done);

    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    EXPECT_EQ("ok", stored.value("pragma integrity_check"));
    const int counter = std::stoi(stored.value("select value from other where key='counter'"));
    EXPECT_GE(counter, done);
    EXPECT_LE(counter, done + 1);
    EXPECT_EQ("1", stored.value("select count(*) from other where key='counter'"));
}
