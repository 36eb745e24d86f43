/*
 * Runs the AI of monsters and partner heroes in the sample battle and checks what it chooses, how
 * long it waits and where it walks. Tests add roles, then either question a controller directly or
 * start it and step whole frames. Tests that depend on chance seed it with srand48, so their draws
 * repeat.
 */
#include "engine/actions/Sequence.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/VZAIController.h"
#include "tests/game/battle/SampleBattle.h"

#include <cmath>
#include <map>

namespace {

class BattleAI : public battletest::SampleBattle {
protected:
    // Asks for a delayed rethink and reads the delay from the action filed under tag 125. Without
    // such an action it returns -1, which fails every check made on the result.
    float rethinkDelay(VZRole* role)
    {
        role->getAIController()->delayJudageAI();
        const auto* rethink = dynamic_cast<engine::FiniteTimeAction*>(role->getActionByTag(125));
        return rethink ? rethink->getDuration() : -1;
    }
};

TEST_F(BattleAI, ActionsAreDrawnByTheirWeights)
{
    VZRole* goblin = addMonster("2001", 500);
    VZAIController* ai = goblin->getAIController();
    ASSERT_EQ(ai->getActions(), (std::vector<int>{2, 3, 4}));
    srand48(11);
    std::map<int, int> drawn;
    for (int i = 0; i < 700; ++i) {
        ++drawn[ai->chooseAction()];
    }
    // The expected counts are 700 draws shared 1:3:3 among actions 2, 3 and 4, with room for
    // chance.
    EXPECT_NEAR(drawn[2], 100, 40);
    EXPECT_NEAR(drawn[3], 300, 60);
    EXPECT_NEAR(drawn[4], 300, 60);
}

TEST_F(BattleAI, WithoutARowTheRoleOnlyRoams)
{
    VZRole* barrel = addMonster("4001", 500);
    VZAIController* ai = barrel->getAIController();
    EXPECT_TRUE(ai->getActions().empty());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ai->chooseAction(), 2);
    }
}

TEST_F(BattleAI, ReThinkingWaitsLongerForEnemiesAndNotAtAllInTheArena)
{
    VZHero* partner = addHero("1003", 300);
    partner->startAI();
    VZRole* goblin = addMonster("2001", 500);
    goblin->startAI();
    srand48(5);
    for (int i = 0; i < 30; ++i) {
        const float enemy = rethinkDelay(goblin);
        EXPECT_GE(enemy, 0.5f);
        EXPECT_LE(enemy, 1.9f + 1e-5f);
        const float hero = rethinkDelay(partner);
        EXPECT_GE(hero, 0);
        EXPECT_LE(hero, 0.9f + 1e-5f);
    }
    DataManager::shareDataManager()->setCurrentMissionType(7);
    // The same goblin is asked again, so only the change to mission type 7 can have removed its
    // delay.
    EXPECT_FLOAT_EQ(rethinkDelay(goblin), 0);
}

TEST_F(BattleAI, AMonsterTooCloseStepsAwayBeforeItAttacks)
{
    addHero("1002", 500);
    VZRole* archer = addMonster("2002", 530);
    step();
    VZAIController* ai = archer->getAIController();
    ai->setISRunAI(true);
    ai->attack();
    // The archer was placed 530 - 500 = 30 from the hero, so a minimum reach above 30 means it
    // stands too close and has to back off first.
    EXPECT_GT(ai->getActionMinReach(), 30);
    ai->tick(qvtest::HeadlessEngine::kFrame);
    EXPECT_EQ(archer->getAnimationStatus(), kAnimationStatusMove);
    EXPECT_FALSE(archer->isFacingLeft()) << "walking away from the hero on its left";
}

TEST_F(BattleAI, InTheStillMissionEnemiesNeverWalk)
{
    addHero("1002", 200);
    VZRole* goblin = addMonster("2001", 800);
    // Set before the AI starts, so that even its first choice falls under this mission.
    manager()->getMissionData()->setMissionID("40001");
    goblin->startAI();
    step(30);
    EXPECT_FLOAT_EQ(goblin->getPositionX(), 800);
}

TEST_F(BattleAI, APartnerWithNoEnemyOnScreenFollowsTheSteeredHero)
{
    VZHero* hero = addHero("1002", 300);
    manager()->setHero(hero);
    VZHero* partner = addHero("1003", 700);
    partner->startAI();
    step(90);
    EXPECT_EQ(partner->getAIController()->getState(), VZAIController::kStateFollow);
    // The partner starts 400 away and has to end within 100 of the hero, plus a margin of 12.
    EXPECT_LE(std::fabs(partner->getPositionX() - hero->getPositionX()), 100 + 12);
    EXPECT_EQ(partner->getAnimationStatus(), kAnimationStatusStandOn);
}

TEST_F(BattleAI, AnEnemyWalksToTheHeroAndAttacks)
{
    srand48(21);
    VZHero* hero = addHero("1002", 300);
    VZRole* goblin = addMonster("2001", 700);
    goblin->startAI();
    const long life = hero->getLife();
    step(300);
    EXPECT_LT(goblin->getPositionX(), 700);
    EXPECT_LT(hero->getLife(), life);
}

} // namespace
