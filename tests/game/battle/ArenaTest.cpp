/*
 * Plays arena battles between two teams and checks the order of entry, the life bars, the result
 * and the reported time. A test calls enterArena to store the teams and open the mission, then
 * fight to get past the countdown. After that it beats fighters or runs the clock down, and reads
 * the outcome from the battle, VZResultManager and ArenaTeams.
 */
#include "engine/widgets/LoadingBar.h"
#include "game/battle/FightControlLayer.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/ArenaTeams.h"

#include <array>

namespace {

using battletest::MissionRun;
using Team = std::array<std::string, 3>;

// Arena battles between two teams of slots 1 to 3 ("" an empty slot); both sides' heroes stand
// still unless a test moves them.
class Arena : public MissionRun {
protected:
    void enterArena(const Team& me, const Team& enemy)
    {
        std::map<std::string, qvtest::ArenaTeams::Values> values;
        for (const char* id : {"1002", "1003", "1004", "1005"}) {
            // All four heroes get the same values, so no team is stronger by its members.
            values[id] = {60, 40, 800, 0};
        }
        qvtest::ArenaTeams::set(me, enemy, values);
        ASSERT_TRUE(enter(7, "7001", {}));
    }

    // Past the 3-2-1 countdown that holds the battle.
    void fight() { step(95); }

    void step(int frames = 1)
    {
        // The stop condition never holds, so all the frames asked for are played.
        play([](int) {}, [] { return false; }, frames);
    }

    static FightControlLayer* hud() { return screenOf<FightControlLayer>(ui()->getUIObject(0)); }

    static VZRole* enemyHero()
    {
        engine::Array* enemies = battle()->getArrayEnemy();
        return enemies->count() ? static_cast<VZRole*>(enemies->objectAtIndex(0)) : nullptr;
    }

    // A missing fighter gives an empty id, so a comparison fails plainly instead of reading
    // through null.
    static std::string idOf(const VZRole* role) { return role ? role->getMonsterData()->getID() : ""; }

    // Beats the fighter and waits for the next of its side.
    void beat(VZRole* fighter)
    {
        fighter->setLife(0);
        fighter->die(0);
        step(60);
    }
};

TEST_F(Arena, EachSideEntersFromItsFirstFilledSlotAndSkipsEmptyOnes)
{
    enterArena({"", "1002", ""}, {"1004", "", "1005"});
    VZRole* hero = battle()->getHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(idOf(hero), "1002");
    EXPECT_EQ(battle()->getArenaMeOrder(), 2);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 240) << "the first to enter, at a quarter of the window";
    ASSERT_EQ(idOf(enemyHero()), "1004");
    // The first hero at 240 is a quarter across, which makes the window 960 wide and puts the
    // enemy at three quarters.
    EXPECT_FLOAT_EQ(enemyHero()->getPositionX(), 720);
    EXPECT_TRUE(enemyHero()->isFacingLeft());
    EXPECT_EQ(battle()->getArrayPartner()->count(), 1u) << "one hero of each side at a time";
    EXPECT_FALSE(battle()->isArenaWin());
    fight();

    beat(enemyHero());
    ASSERT_EQ(idOf(enemyHero()), "1005");
    EXPECT_EQ(battle()->getArenaEnemyOrder(), 3) << "slot 2 is empty";
    EXPECT_TRUE(battle()->isArenaWin()) << "no enemy left to enter";
    // The last enemy is still standing, so the battle goes on. isArenaWin and isArenaFaild are
    // both true here because they tell whether a side has anyone left to enter, not who has won.
    EXPECT_FALSE(battle()->getISMissionEnd());
    EXPECT_TRUE(battle()->isArenaFaild()) << "nor any hero of ours";
}

TEST_F(Arena, TheLastEnemyBeatenWinsAndReportsTheTimeTheBattleTook)
{
    enterArena({"1002", "1003", ""}, {"1004", "", ""});
    fight();
    // The rest time is in hundredths of a second out of 180 seconds, so 13750 left means 180 -
    // 137.5 = 42.5 seconds fought.
    hud()->m_RestTime = 13750;
    beat(enemyHero());
    EXPECT_TRUE(battle()->getISMissionEnd());
    EXPECT_TRUE(hud()->m_CountDownStop) << "the timer stops with the battle";
    EXPECT_FLOAT_EQ(battle()->getArenaBattleTime(), 42.5f);
    step(200);
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), 1);
    EXPECT_FLOAT_EQ(VZResultManager::shareManager()->getBattleTime(), 42.5f);
    EXPECT_EQ(qvtest::ArenaTeams::lastResult(), 1);
    EXPECT_TRUE(ui()->hasUIObject(313));
}

// At time-up the side that lost fewer heroes wins; an empty first slot is no loss.
struct TimeUp {
    Team me;
    Team enemy;
    int heroesBeaten;
    int enemiesBeaten;
    int result;
};

// GoogleTest finds this through the type's namespace and uses it to describe a row in its
// messages.
void PrintTo(const TimeUp& row, std::ostream* out)
{
    *out << row.heroesBeaten << " of ours and " << row.enemiesBeaten << " of theirs beaten";
}

TEST_F(Arena, EachSidesLifeBarFollowsItsFightersLife)
{
    enterArena({"1002", "", ""}, {"1004", "", ""});
    fight();
    VZRole* hero = battle()->getHero();
    VZRole* enemy = enemyHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Attribute 2 serves as the full life, so a quarter of it should show as 25 percent. The
    // tolerance of 1 covers rounding.
    hero->setLife(hero->getFightAttrValueByType(2) / 4);
    enemy->setLife(enemy->getFightAttrValueByType(2) / 2);
    EXPECT_NEAR(hud()->m_MeHpBar->getPercent(), 25, 1);
    EXPECT_NEAR(hud()->m_EnemyHpBar->getPercent(), 50, 1);
}

class ArenaTimeUp : public Arena, public ::testing::WithParamInterface<TimeUp> {};

TEST_P(ArenaTimeUp, TheSideThatLostFewerHeroesWins)
{
    const TimeUp& row = GetParam();
    enterArena(row.me, row.enemy);
    fight();
    for (int i = 0; i < row.heroesBeaten; ++i) {
        // The hero is fetched anew on each pass, because the next one has entered since the last
        // was beaten.
        beat(battle()->getHero());
    }
    for (int i = 0; i < row.enemiesBeaten; ++i) {
        beat(enemyHero());
    }
    ASSERT_FALSE(battle()->getISMissionEnd());
    // One hundredth of a second is left, so the next step runs out the clock and the battle counts
    // as the full 180 seconds.
    hud()->m_RestTime = 1;
    step();
    EXPECT_TRUE(hud()->m_CountDownStop);
    EXPECT_FLOAT_EQ(battle()->getArenaBattleTime(), 180);
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), row.result);
    EXPECT_EQ(qvtest::ArenaTeams::lastResult(), row.result);
}

// Result 1 is our win, 2 theirs and 3 a tie. Ours against theirs, the rows lose 0 to 0, 1 to 2, 1
// to 0 and 1 to 1 heroes. Each row leaves both sides a fighter, so the battle is still running
// when time is up.
INSTANTIATE_TEST_SUITE_P(Arena, ArenaTimeUp,
    ::testing::Values(TimeUp{{"", "1002", "1003"}, {"1004", "1005", ""}, 0, 0, 3},
        TimeUp{{"1002", "1003", ""}, {"1004", "1005", "1003"}, 1, 2, 1},
        TimeUp{{"1002", "1003", ""}, {"1004", "1005", ""}, 1, 0, 2},
        TimeUp{{"1002", "", "1003"}, {"", "1004", "1005"}, 1, 1, 3}));

} // namespace
