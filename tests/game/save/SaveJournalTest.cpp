// When the save waits for the disk: while a battle holds the flushes never, except for what the
// player paid for; at the end of the hold and outside a battle at every commit; and the file the
// host copies or replaces holds the whole save. (Kill trials: PowerCutTest.)
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/hub/BackPackData.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/hub/UserData.h"
#include "tests/support/CountingFlushes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

using savetest::StoredSave;

namespace {

long flushes()
{
    return qvtest::flushCount().load();
}

void copyFile(const std::string& from, const std::string& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

} // namespace

TEST(SaveJournal, HeldCommitsWaitForNoDiskPurchasesAndTheReleaseDo)
{
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    ASSERT_TRUE(save->isSaveWorking());

    SaveJournal::holdFlushes();
    const long before = flushes();
    save->setIntForKey("picked", 1);
    ASSERT_TRUE(save->addVirNumber(1, 500, true));
    ASSERT_TRUE(save->getBackPackData()->addItemData(savetest::makeItem(101, 2)));
    EXPECT_EQ(before, flushes()) << "a held commit waited for the disk";
    SaveJournal::runFlushed([&] { save->setIntForKey("paid", 1); });
    EXPECT_GT(flushes(), before) << "a purchase must wait for the disk even in a battle";
    const long beforeRelease = flushes();
    SaveJournal::releaseFlushes();
    EXPECT_GT(flushes(), beforeRelease) << "the end of the hold writes through";
    const long afterRelease = flushes();
    save->setIntForKey("after", 1);
    EXPECT_GT(flushes(), afterRelease) << "a commit outside a battle must wait for the disk";
    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    EXPECT_EQ("1", stored.value("select value from other where key='picked'"));
    EXPECT_EQ("2", stored.value("select num from backpack where itemid='101'"));
}

// The file alone, copied away as an upload does, holds every commit, held ones included.
TEST(SaveJournal, TheFileHandedOutHoldsEveryCommit)
{
    qvtest::TempDir dir;
    qvtest::TempDir cloud;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    save->setStringForKey("city", "bought");
    SaveJournal::holdFlushes();
    save->setStringForKey("battle", "picked");

    copyFile(save->getUserDataPath(), cloud.file("rvq.plist"));
    StoredSave copy(cloud.path());
    ASSERT_TRUE(copy.isOpen());
    EXPECT_EQ("bought", copy.value("select value from other where key='city'"));
    EXPECT_EQ("picked", copy.value("select value from other where key='battle'"));
}

// A restore replaces the file under the open save, which runs on until the player restarts: the
// next start reads the restored save whole, nothing of the old run mixed into it.
TEST(SaveJournal, ARestoredFileStartsAsItWasGiven)
{
    qvtest::TempDir dir;
    qvtest::TempDir cloud;
    const int status = savetest::runInChild([&] {
        UserData* save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        save->setStringForKey("who", "cloud");
        copyFile(save->getUserDataPath(), cloud.file("rvq.plist"));
        for (int i = 0; i < 50; ++i) {
            save->setIntForKey("old" + std::to_string(i), i);
        }
        ASSERT_TRUE(SaveJournal::writeThrough());
        save->setIntForKey("asked", 1);
        const std::string path = dir.file("rvq.plist");
        std::remove(path.c_str());
        copyFile(cloud.file("rvq.plist"), path);
        SaveJournal::stopWrites();
        save->setStringForKey("who", "old run");
        raise(SIGKILL);
    });
    EXPECT_EQ(128 + SIGKILL, status);
    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    EXPECT_EQ("ok", stored.value("pragma integrity_check"));
    EXPECT_EQ("cloud", stored.value("select value from other where key='who'"));
    EXPECT_EQ("0", stored.value("select count(*) from other where key like 'old%' or key='asked'"));
}
