// A power cut is a process killed without warning: what a write had finished must be in the
// save at the next start, and the save must still open.
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/UserData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using savetest::StoredSave;

TEST(PowerCut, KilledRightAfterAWriteKeepsThatWrite)
{
    qvtest::TempDir dir;
    const int status = savetest::runInChild([&] {
        UserData* save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        save->setVirNumber(4, 44, true);
        save->setStringForKey("last", "written");
        raise(SIGKILL);
    });
    EXPECT_EQ(128 + SIGKILL, status);
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    EXPECT_TRUE(save->isSaveWorking());
    EXPECT_EQ(44, save->getVirNumber(4));
    EXPECT_EQ("written", save->getStringForKey("last", ""));
}

TEST(PowerCut, KilledDuringAStreamOfWritesLosesAtMostTheChangeUnderWay)
{
    qvtest::TempDir dir;
    int reports[2];
    int acks[2];
    ASSERT_EQ(0, pipe(reports));
    ASSERT_EQ(0, pipe(acks));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        UserData* save = savetest::startGame(dir.path());
        char ack = 0;
        for (int i = 1; save; ++i) {
            save->setIntForKey("counter", i);
            if (write(reports[1], &i, sizeof i) != sizeof i || read(acks[0], &ack, 1) != 1) {
                break;
            }
        }
        _exit(1);
    }
    // The child is let go on with its next change and killed while making it.
    int done = 0;
    for (int i = 0; i < 25 && read(reports[0], &done, sizeof done) == sizeof done; ++i) {
        ASSERT_EQ(1, write(acks[1], "g", 1));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (int end : {reports[0], reports[1], acks[0], acks[1]}) {
        close(end);
    }
    ASSERT_EQ(25, done);

    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    EXPECT_EQ("ok", stored.value("pragma integrity_check"));
    const int counter = std::stoi(stored.value("select value from other where key='counter'"));
    EXPECT_GE(counter, done);
    EXPECT_LE(counter, done + 1);
    EXPECT_EQ("1", stored.value("select count(*) from other where key='counter'"));
}
