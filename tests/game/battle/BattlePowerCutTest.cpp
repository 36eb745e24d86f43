// A battle killed without warning while its heroes pick up drops: every pickup the save had
// committed before the kill is in the save at the next start, and the save still opens whole.
#include "game/data/DBUtil.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/FirstCell.h"
#include "tests/support/KillTrial.h"

#include <csignal>
#include <functional>

namespace {

using battletest::MissionRun;

// What the save holds of a battle's pickups: the coins' stored amount and the backpack's items.
struct Pickups {
    long long coins = 0;
    long long items = 0;
};

long long number(const std::string& text)
{
    return text.empty() ? 0 : std::stoll(text);
}

Pickups heldBy(sqlite3* save)
{
    return {number(DBUtil::select(save, "virtualitem", "num", "itemid='1'")),
        number(DBUtil::select(save, "backpack", "cast(total(num) as integer)", ""))};
}

// The game of the child process, a fresh start in the parent's directory.
class PickupReporter : public MissionRun {
public:
    explicit PickupReporter(const std::string& directory) : m_directory(directory) {}
    void TestBody() override {}
    std::string writable() const override { return m_directory; }

    // Plays mission 101 and reports what the save holds after each step that committed a pickup.
    void play(const std::function<bool(const Pickups&)>& report)
    {
        SetUp();
        if (HasFatalFailure() || !enter(1, "101", {"1002", "1003"})) {
            return;
        }
        sqlite3* handle = save()->getUserInfoDB();
        Pickups last = heldBy(handle);
        for (int frame = 0; frame < 9000 && !settled()(); ++frame) {
            m_pilot.beforeStep(frame, battle());
            m_engine.step();
            const Pickups now = heldBy(handle);
            if (now.coins == last.coins && now.items == last.items) {
                continue;
            }
            last = now;
            if (!report(now)) {
                return;
            }
        }
    }

private:
    std::string m_directory;
};

// The save of the directory, opened as the next start opens it.
class ReopenedSave {
public:
    explicit ReopenedSave(const std::string& directory)
    {
        const std::string path = directory + "rvq.plist";
        if (sqlite3_open_v2(path.c_str(), &m_handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            !DBUtil::decryptDB(m_handle, path, true)) {
            sqlite3_close(m_handle);
            m_handle = nullptr;
        }
    }
    ~ReopenedSave() { sqlite3_close(m_handle); }
    sqlite3* handle() const { return m_handle; }

private:
    sqlite3* m_handle = nullptr;
};

// The child is let go on after its third pickup and killed while it plays on.
TEST(BattlePowerCut, AKilledBattleKeepsEveryPickupTheSaveCommitted)
{
    qvtest::TempDir dir;
    Pickups reported;
    int status = 0;
    const int pickups = qvtest::killWhileWorking<Pickups>(
        [&](const std::function<bool(const Pickups&)>& report) { PickupReporter(dir.path()).play(report); }, 3,
        reported, status);
    ASSERT_EQ(3, pickups) << "the battle ended before its heroes picked up three drops";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the battle ran to its end";

    const ReopenedSave save(dir.path());
    ASSERT_NE(nullptr, save.handle());
    EXPECT_EQ("ok", qvtest::firstCell(save.handle(), "pragma integrity_check"));
    const Pickups kept = heldBy(save.handle());
    EXPECT_GE(kept.coins, reported.coins);
    EXPECT_GE(kept.items, reported.items);
    EXPECT_GT(kept.coins + kept.items, 0);
}

} // namespace
