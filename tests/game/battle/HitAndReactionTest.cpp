/*
 * Tests what a hit does to the roles it meets, from choosing the targets to deciding the battle.
 * Some tests go through the manager's hit(), which picks roles by the attack box, sorts them and
 * reports whether one reacted. Others call runBeAttackAction() on one role to look at damage,
 * reaction, death and invulnerability alone. The last tests follow a death on to the end of the
 * mission and the settlement's result. They share a fixture with hero 1002 at x 300, and step()
 * has to run before the effects that take time can be seen.
 */
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZResultManager.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "tests/game/battle/SampleBattle.h"

namespace {

using battletest::SampleBattle;

class HitResolution : public SampleBattle {
protected:
    // Hero 1002's first hit with its A1 attack record, at a chosen attack level and reaction.
    VZHit* swordHit(int attackLevel = 1, const std::string& reaction = "1")
    {
        VZHit* hit = VZHit::create();
        hit->initWith("1002", "test_hit");
        hit->setAttackLV(attackLevel);
        hit->setBeAttackName(reaction);
        hit->setHurt(1.0f);
        // The attack record comes from the hero's own A1 action, so m_hero must be set before a
        // hit can be built. Each call makes a new hit, so no state carries over from one blow to
        // the next.
        VZAction* a1 = m_hero->actionNamed("A1");
        hit->setAttackHurtData(a1->getAnimate()->getAnimateData()->getAttackData());
        return hit;
    }

    void SetUp() override
    {
        SampleBattle::SetUp();
        m_hero = addHero("1002", 300);
        step();
    }

    // A wide attack box in front of the hero.
    void swing(float width = 400)
    {
        // The box is in the hero's own coordinates, which toWorld() converts. With the hero at
        // 300, a width of 400 takes in the targets at 350 to 450 and leaves out one at 100.
        m_hero->setRCAttack(engine::Rect(0, 0, width, 90));
    }

    std::vector<float> positions(engine::Array* roles) const
    {
        std::vector<float> xs;
        for (engine::Ref* role : *roles) {
            xs.push_back(static_cast<VZRole*>(role)->getPositionX());
        }
        return xs;
    }

    // The settlement's result state once the end's delay has passed (6 s after a win, 3 s after
    // a fail).
    int settledState()
    {
        // 200 frames outlast the longer of the two delays: at 30 frames a second they are about
        // 6.7 s. The tests read 1 as a win and 2 as a loss.
        step(200);
        return VZResultManager::shareManager()->getResultState();
    }

    VZHero* m_hero = nullptr;
};

// Monsters are added out of order, with two at 450, so the result can come neither from the order
// of adding nor from an unstable sort. The one added first must lead its twin.
TEST_F(HitResolution, TheFarthestIsHurtFirstAndEqualDistancesKeepTheirOrder)
{
    VZRole* near = addMonster("2001", 350);
    VZRole* far = addMonster("2001", 450);
    VZRole* middle = addMonster("2001", 400);
    VZRole* twin = addMonster("2001", 450);
    step();
    swing();
    bool handled = false;
    engine::Array* roles = manager()->hit(m_hero, swordHit(), handled, nullptr);
    EXPECT_EQ(positions(roles), (std::vector<float>{450, 450, 400, 350}));
    EXPECT_EQ(roles->objectAtIndex(0), far);
    EXPECT_EQ(roles->objectAtIndex(1), twin);
    EXPECT_TRUE(handled);
    for (VZRole* role : {near, far, middle, twin}) {
        EXPECT_LT(role->getLife(), role->getFightAttrValueByType(2));
        EXPECT_EQ(role->getAnimationStatus(), kAnimationStatusBeingAttack);
    }
}

// Four reasons to be spared, one for each monster: listed as already hit, dead, still appearing,
// or outside the box. The appearing one is still returned by hit(), though it loses no life, so
// being in the result does not mean being hurt. As no role reacted, handled stays false.
TEST_F(HitResolution, ExcludedDeadAndAppearingRolesAreNotHurt)
{
    VZRole* excluded = addMonster("2001", 350);
    VZRole* dead = addMonster("2001", 400);
    VZRole* appearing = addMonster("2001", 450);
    VZRole* behind = addMonster("2001", 100);
    step();
    dead->setAnimationStatus(kAnimationStatusDead);
    appearing->setAnimationStatus(kAnimationStatusAppear);
    swing();
    engine::Array* already = engine::Array::create();
    already->addObject(excluded);
    bool handled = false;
    engine::Array* roles = manager()->hit(m_hero, swordHit(), handled, already);
    EXPECT_EQ(positions(roles), std::vector<float>{450});
    EXPECT_FALSE(handled);
    for (VZRole* role : {excluded, dead, appearing, behind}) {
        EXPECT_EQ(role->getLife(), role->getFightAttrValueByType(2));
    }
}

TEST_F(HitResolution, TheReactionLadder)
{
    // One rung: the monster and hit to set up, then whether life must drop and whether the role
    // must go into its reaction. The two are separate because armour and resistance stop the
    // reaction but not the damage.
    struct Case {
        const char* name;
        const char* monster;
        int attackLevel;
        float resistance;
        bool invulnerable;
        bool damaged;
        bool reacts;
    };
    const Case cases[] = {
        {"a plain hit throws", "2001", 1, 0, false, true, true},
        {"body armour takes the reaction", "2003", 1, 0, false, true, false},
        {"a skill's resistance of 4 holds a level-4 hit", "2001", 4, 4, false, true, false},
        {"an invulnerable role takes nothing", "2001", 3, 0, true, false, false},
    };
    for (const Case& c : cases) {
        VZRole* role = addMonster(c.monster, 350);
        step();
        // A resistance equal to the attack level is enough to hold the reaction: 4 against 4 still
        // costs life but does not throw.
        role->setUnderAttackLevel(c.resistance);
        if (c.invulnerable) {
            // An entry under key "1" is what makes a role invulnerable. The hero test below looks
            // for the same key after getting up.
            role->getDicBuffs()->setObject(engine::String::create("2.0"), "1");
        }
        const long before = role->getLife();
        const bool reacted = role->runBeAttackAction(m_hero, swordHit(c.attackLevel), m_hero->toWorld(m_hero->getRCAttack(true)),
            role->getPosition());
        EXPECT_EQ(reacted, c.reacts) << c.name;
        EXPECT_EQ(role->getLife() < before, c.damaged) << c.name;
        EXPECT_EQ(role->getAnimationStatus() == kAnimationStatusBeingAttack, c.reacts) << c.name;
        // Each case puts its monster at 350, so the old one leaves both the scene and the enemy
        // array before the next is added.
        role->removeFromParentAndCleanup(true);
        manager()->getArrayEnemy()->removeObject(role);
    }
}

// Both monsters have 1 life and take a hit of the same level, and only the reaction name differs.
// With "1" the role is dead at once. With "3" it has 0 life but plays out its reaction first, so a
// life of 0 alone does not mean the dead status.
TEST_F(HitResolution, AKillingHitKillsOnTheSpotUnlessItThrowsHarderThanThree)
{
    VZRole* weak = addMonster("2001", 350);
    VZRole* thrown = addMonster("2001", 350);
    step();
    for (VZRole* role : {weak, thrown}) {
        role->setLifeAndBar(1);
        // A dead role is taken off the field while the battle steps. The extra reference keeps the
        // pointers valid for the checks after step(40) and is given back at the end.
        role->retain();
    }
    // The empty rectangle does not stop the blow: called directly, the role is hit without a test
    // of the attack box.
    weak->runBeAttackAction(m_hero, swordHit(2, "1"), engine::Rect(), weak->getPosition());
    EXPECT_EQ(weak->getAnimationStatus(), kAnimationStatusDead);
    thrown->runBeAttackAction(m_hero, swordHit(2, "3"), engine::Rect(), thrown->getPosition());
    EXPECT_EQ(thrown->getAnimationStatus(), kAnimationStatusBeingAttack);
    EXPECT_EQ(thrown->getLife(), 0);
    step(40);
    EXPECT_EQ(thrown->getAnimationStatus(), kAnimationStatusDead);
    weak->release();
    thrown->release();
}

TEST_F(HitResolution, AHeroFallsGetsUpAndIsInvulnerableForThreeSeconds)
{
    VZRole* goblin = addMonster("2001", 350);
    step();
    std::vector<int> statuses;
    ASSERT_TRUE(m_hero->runBeAttackAction(goblin, swordHit(2), engine::Rect(), m_hero->getPosition()));
    for (int i = 0; i < 30; ++i) {
        // A status is noted only when it changes, so the list shows the order of the phases and
        // not their length. It is read before step(), which puts the state right after the blow
        // first.
        if (statuses.empty() || statuses.back() != m_hero->getAnimationStatus()) {
            statuses.push_back(m_hero->getAnimationStatus());
        }
        step();
    }
    EXPECT_EQ(statuses, (std::vector<int>{kAnimationStatusBeingAttack, kAnimationStatusFallover, kAnimationStatusGetUp,
                            kAnimationStatusStandOn}));
    ASSERT_NE(m_hero->getDicBuffs()->objectForKey("1"), nullptr);
    const long life = m_hero->getLife();
    // A refused hit returns false and leaves life as it was. After 90 more frames the entry is
    // gone and the very same hit lands again.
    EXPECT_FALSE(m_hero->runBeAttackAction(goblin, swordHit(2), engine::Rect(), m_hero->getPosition()));
    EXPECT_EQ(m_hero->getLife(), life);
    step(90);
    EXPECT_EQ(m_hero->getDicBuffs()->objectForKey("1"), nullptr);
    EXPECT_TRUE(m_hero->runBeAttackAction(goblin, swordHit(2), engine::Rect(), m_hero->getPosition()));
    EXPECT_LT(m_hero->getLife(), life);
}

TEST_F(HitResolution, TheLastEnemyOfTheLastWaveDyingWinsWhenItLeavesTheField)
{
    // The goblin stands for the last group of the mission's last trigger.
    VZTriggerData* last = nullptr;
    for (const auto& element : *manager()->getMissionData()->getDicTriggers()) {
        // Each pass overwrites the pointer, so the trigger that the dictionary yields last is
        // kept. It stays null for a mission without triggers, which the next check catches.
        last = static_cast<VZTriggerData*>(element.getObject());
    }
    ASSERT_NE(last, nullptr);
    manager()->setCurrentTrigger(last);
    engine::Array* groups = last->getArrayMonsterGroup();
    // The manager is told that the last group of this trigger is on the field, and without that a
    // death decides nothing, as the last test shows. The group array must not be empty, or count()
    // - 1 would wrap.
    manager()->setCurrentMonsterGroup(static_cast<VZMonsterGroupData*>(groups->objectAtIndex(groups->count() - 1)));
    VZRole* goblin = addMonster("2001", 350);
    step();
    goblin->setLifeAndBar(1);
    goblin->runBeAttackAction(m_hero, swordHit(2, "1"), engine::Rect(), goblin->getPosition());
    ASSERT_EQ(goblin->getAnimationStatus(), kAnimationStatusDead);
    // Death and victory are separate steps. The goblin already has the dead status here, yet the
    // mission ends only during the following frames, when the enemy array empties.
    EXPECT_FALSE(manager()->getISMissionEnd()) << "decided when it leaves the field";
    step(10);
    EXPECT_TRUE(manager()->getISMissionEnd());
    EXPECT_EQ(manager()->getArrayEnemy()->count(), 0u);
    EXPECT_EQ(settledState(), 1);
}

TEST_F(HitResolution, TheSteeredHerosDeathLosesWhenNoPartnerIsLeft)
{
    manager()->setHero(m_hero);
    VZRole* goblin = addMonster("2001", 350);
    step();
    m_hero->setLifeAndBar(1);
    m_hero->runBeAttackAction(goblin, swordHit(2, "1"), engine::Rect(), m_hero->getPosition());
    EXPECT_EQ(m_hero->getAnimationStatus(), kAnimationStatusDead);
    // Unlike a win, the loss is set within the killing blow, before another frame runs. The goblin
    // is still alive, so the hero's death alone decides it.
    EXPECT_TRUE(manager()->getISMissionEnd());
    EXPECT_EQ(settledState(), 2);
}

// The same kill as in the winning test, but without setting the last trigger and group, so an
// empty field is not enough to end the mission.
TEST_F(HitResolution, AnEnemyDyingBeforeTheLastWaveDecidesNothing)
{
    VZRole* goblin = addMonster("2001", 350);
    step();
    goblin->setLifeAndBar(1);
    goblin->runBeAttackAction(m_hero, swordHit(2, "1"), engine::Rect(), goblin->getPosition());
    step(10);
    EXPECT_FALSE(manager()->getISMissionEnd());
}

} // namespace
