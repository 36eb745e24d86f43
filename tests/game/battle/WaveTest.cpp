/*
 * Drives the enemy waves of a battle: which trigger fires, when the next group comes, how a stream
 * appears, and when the mission, the combo and a replay begin or end. The fixture puts one hero on
 * the field, moves it by setting its x, and kills enemies without a fight. Such changes take
 * effect only in a battle step, so a test moves or kills, then steps, then looks. The battle runs
 * at thirty steps a second, which is what the frame counts rest on.
 */
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/VZMap.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZTriggerData.h"
#include "tests/game/battle/MissionRun.h"

#include <algorithm>

namespace {

using battletest::MissionRun;

class Waves : public MissionRun {
protected:
    // A steered hero alone on the field, with no input and no AI.
    void enterAlone(int type, const std::string& missionId)
    {
        ASSERT_TRUE(enter(type, missionId, {"1002"}));
        m_hero = battle()->getHero();
        ASSERT_NE(m_hero, nullptr);
    }

    void step(int frames = 1)
    {
        // The stop condition is never true, so play runs for the full number of frames.
        play([](int) {}, [] { return false; }, frames);
    }

    static std::vector<VZRole*> enemies()
    {
        // A copy of the pointers, so a loop that kills does not walk the battle's own array while
        // it changes.
        std::vector<VZRole*> roles;
        for (engine::Ref* object : *battle()->getArrayEnemy()) {
            roles.push_back(static_cast<VZRole*>(object));
        }
        return roles;
    }

    static void kill(VZRole* role)
    {
        role->setLifeAndBar(0);
        role->die(0);
    }

    // Kills the first `count` living enemies and steps until they have left the field.
    void killEnemies(size_t count)
    {
        // The number that should remain: of four enemies with count 2, two. The count must not
        // exceed the enemies on the field, or the unsigned subtraction wraps round and the wait
        // below ends at once.
        const size_t left = battle()->getArrayEnemy()->count() - count;
        for (VZRole* role : enemies()) {
            if (count == 0) {
                break;
            }
            kill(role);
            --count;
        }
        // The dead leave the field some frames after they are killed. The limit of 120 frames ends
        // the wait if the number does not fall, for instance when a new group fills the field in
        // the same step.
        for (int frame = 0; frame < 120 && battle()->getArrayEnemy()->count() > left; ++frame) {
            step();
        }
    }

    static float triggerX()
    {
        // With no current trigger the answer is -1, which matches none of the positions the tests
        // expect.
        return battle()->getCurrentTrigger() ? battle()->getCurrentTrigger()->getPosX() : -1;
    }

    // Belongs to the battle. It has to be fetched again whenever another battle is entered.
    VZRole* m_hero = nullptr;
};

// Mission 101: triggers at 300 (three goblins from the left), 900 and 1500.
TEST_F(Waves, TheFirstTriggerPassedFiresAndTheNextWaitsUntilItsWavesAreBeaten)
{
    enterAlone(1, "101");
    step();
    EXPECT_EQ(triggerX(), 300) << "the hero starts past the first trigger";
    EXPECT_TRUE(battle()->getISFighting());
    // The map is locked at 1800 while the wave is fought and opens to its full width once the wave
    // is beaten.
    EXPECT_EQ(battle()->getMap()->getLockWidth(), 1800);
    ASSERT_EQ(enemies().size(), 3u);
    for (VZRole* goblin : enemies()) {
        EXPECT_EQ(goblin->getMonsterData()->getID(), "2001");
        // The position is relative to the parent layer, so it is converted before it is compared
        // with the edge of the screen.
        EXPECT_LT(goblin->getParent()->convertToWorldSpace(goblin->getPosition()).x, 0) << "beyond the left edge";
    }

    // 1600 lies past both remaining triggers, 900 and 1500, which shows that they wait and then
    // fire one at a time.
    m_hero->setPositionX(1600);
    step();
    EXPECT_EQ(triggerX(), 300) << "no trigger while a wave is fought, though two are passed";
    killEnemies(3);
    EXPECT_FALSE(battle()->getISFighting());
    EXPECT_EQ(battle()->getMap()->getLockWidth(), battle()->getMap()->getMapWidth());
    step();
    EXPECT_EQ(triggerX(), 900) << "the first of the two passed triggers";
    EXPECT_TRUE(battle()->getISFighting());
    // The trigger at 1500 has still to come.
    EXPECT_FALSE(battle()->isTriggerOver());
}

// Mission 3001: its first trigger brings group 1002 (four, one may still fight when the next
// comes) and then group 1001; the second the stream 1006 (2001 twice, then 2002).
TEST_F(Waves, TheNextGroupComesWhenNoMoreThanItsOverMonstersFight)
{
    enterAlone(3, "3001");
    step();
    ASSERT_EQ(enemies().size(), 4u);
    VZMonsterGroupData* first = battle()->getCurrentMonsterGroup();
    ASSERT_EQ(first->getOverMonster(), 1);
    // Four less two leaves two, more than the one allowed, so the group stays. The next kill
    // leaves one, and the three of the next group join it to make four.
    killEnemies(2);
    EXPECT_EQ(battle()->getCurrentMonsterGroup(), first) << "two still fight";
    killEnemies(1);
    EXPECT_NE(battle()->getCurrentMonsterGroup(), first);
    EXPECT_EQ(enemies().size(), 4u) << "one of the first group and three of the next";
    EXPECT_FALSE(battle()->isMissionEnd());
}

TEST_F(Waves, AStreamBringsItsMonstersAThirdOfASecondApartEachAppearing)
{
    enterAlone(3, "3001");
    step();
    // Clears the first trigger: four of its first group, then the three of its second, which
    // arrives once the first is down.
    killEnemies(4);
    killEnemies(3);
    ASSERT_FALSE(battle()->getISFighting());
    // Far enough to pass the second trigger, the one with the stream.
    m_hero->setPositionX(820);
    std::vector<std::pair<int, std::string>> spawned;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        const std::vector<VZRole*> now = enemies();
        // No enemy dies during these frames, so a field larger than the list means that a monster
        // has just come, and it is the last in the array.
        if (now.size() > spawned.size()) {
            spawned.emplace_back(frame, now.back()->getMonsterData()->getID());
            EXPECT_EQ(now.back()->getAnimationStatus(), kAnimationStatusAppear);
        }
    }
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[0].second, "2001");
    EXPECT_EQ(spawned[1].second, "2001");
    EXPECT_EQ(spawned[2].second, "2002");
    // Ten frames at thirty a second are the third of a second between two monsters.
    EXPECT_EQ(spawned[1].first - spawned[0].first, 10);
    EXPECT_EQ(spawned[2].first - spawned[1].first, 10);
    EXPECT_TRUE(battle()->getRandomBursh().empty());
}

TEST_F(Waves, TheLastEnemyOfTheLastWaveWinsAndALossInTheSameStepChangesNothing)
{
    enterAlone(1, "101");
    step();
    for (const auto& element : *battle()->getMissionData()->getDicTriggers()) {
        // Marks the triggers at 900 and 1500 as used without walking there, which makes the
        // goblins on the field the last wave.
        static_cast<VZTriggerData*>(element.getObject())->setISAppear(true);
    }
    ASSERT_TRUE(battle()->isTriggerOver());
    EXPECT_FALSE(battle()->isMissionEnd()) << "three goblins of the last wave live";
    for (VZRole* goblin : enemies()) {
        kill(goblin);
    }
    EXPECT_FALSE(battle()->getISMissionEnd()) << "the goblins are still dying";
    play([](int) {}, [] { return battle()->getISMissionEnd(); }, 60);
    ASSERT_TRUE(battle()->getISMissionEnd());
    // The loss comes after the win has been decided. It must change neither the result state of 1
    // nor the win screen, 41.
    battle()->missionFailed();
    step(200);
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), 1);
    EXPECT_TRUE(ui()->hasUIObject(41));
    EXPECT_FALSE(ui()->hasUIObject(40));
}

TEST_F(Waves, TheComboLapsesAfterTwoSecondsWithoutAHit)
{
    enterAlone(1, "101");
    int lapses = 0;
    engine::String* watcher = engine::String::create("combo");
    engine::NotificationCenter::getInstance()->addObserver(
        watcher, [&lapses](engine::Ref*) { ++lapses; }, "EVENT_UPDATE_ATTACK_COUNT", nullptr);
    battle()->setAttackCount(7);
    battle()->setAttackTime(0);
    // Two seconds are 60 frames: after 59 the combo of 7 still stands, and after 61 it is gone,
    // with one notification sent.
    step(59);
    EXPECT_EQ(battle()->getAttackCount(), 7);
    step(2);
    EXPECT_EQ(battle()->getAttackCount(), 0);
    EXPECT_EQ(lapses, 1);
    engine::NotificationCenter::getInstance()->removeAllObservers(watcher);
}

// The loading screen starts the battle when its images are in; the root scene's end of loading
// asks again and is refused.
TEST_F(Waves, ABattleStartsOnceWhoeverAsks)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    // Waits until the loading screen is gone, so that both requests to start have been made before
    // anything is counted.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return !ui()->hasUIObject(2); }));
    EXPECT_EQ(battle()->getArrayRoles()->count(), 2u);
    EXPECT_EQ(battleCount(), 1) << "one HUD";
    // A further request made by hand. If it were honoured, the two heroes or the HUD would be
    // there twice.
    VZMission::currentMission()->startMission();
    EXPECT_EQ(battle()->getArrayRoles()->count(), 2u);
    EXPECT_EQ(battleCount(), 1);
}

// A win marks its drops for the way back; the replay that follows starts clean, so quitting it
// takes none of its own drops.
TEST_F(Waves, AReplayAfterAWinDoesNotCollectAsIfWon)
{
    // Puts the save at mission 101, so that winning it moves the progress on and sets the flag
    // checked below.
    save()->setMission("101", 1);
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    ASSERT_LT(playAuto(6000), 6000);
    VZResultManager* result = VZResultManager::shareManager();
    ASSERT_TRUE(result->getPickUpOnReturn());
    ASSERT_TRUE(result->getMissionAdvanced());
    // Takes in the won battle's drops now, so they cannot be mistaken for a gain from the replay.
    result->pickupDropItems();

    ASSERT_TRUE(enter(1, "101", {"1002"}));
    EXPECT_FALSE(result->getPickUpOnReturn());
    EXPECT_FALSE(result->getMissionAdvanced());
    m_hero = battle()->getHero();
    step();
    killEnemies(3);
    step(60);
    ASSERT_GT(battle()->getDicDropItems()->count(), 0u) << "the goblins dropped something";
    // Read after the goblins have dropped their goods, so a difference can come only from leaving.
    const double coins = save()->getVirNumber(1);
    const int packRows = static_cast<int>(save()->getBackPackData()->getDicPackItems()->count());
    result->returnMainCity();
    EXPECT_EQ(save()->getVirNumber(1), coins);
    EXPECT_EQ(static_cast<int>(save()->getBackPackData()->getDicPackItems()->count()), packRows);
}

} // namespace
