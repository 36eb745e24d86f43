/*
 * Checks how arrows fly, hit, bounce, pierce, home in and leave the battle. An archer stands at x
 * 200, and most tests give it a hand-made attack record and launch the arrow directly, while the
 * last goes through the archer's own attack. The battle is then stepped, and a hit shows as life
 * below the role's attribute 2. Tests that look at an arrow after its removal retain it first and
 * release it at the end.
 */
#include "engine/core/Director.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/data/battle/VZRemoteAttackData.h"
#include "tests/game/battle/SampleBattle.h"

namespace {

class Projectiles : public battletest::SampleBattle {
protected:
    // The base setup comes first, since the archer is added to the battle it builds. Role 3001 is
    // cached before any arrow is made from it.
    void SetUp() override
    {
        SampleBattle::SetUp();
        cacheRole("3001");
        m_archer = addHero("1004", 200);
        step();
    }

    // The setters run after initWith, so the values a test asks for are the ones that stand.
    VZRemoteAttackData* record(int times, int distance, bool track, bool penetrate)
    {
        VZRemoteAttackData* data = VZRemoteAttackData::create();
        data->initWith("none");
        data->setAttackTimes(times);
        data->setDistance(distance);
        data->setISTrackRole(track);
        data->setISPenetration(penetrate);
        return data;
    }

    // An arrow (role 3001) from the archer towards `target`, placed like its attack frame's throw
    // (the throw point counts from the centre of the archer's picture).
    VZRemoteAttackSprite* shoot(VZRemoteAttackData* data, VZRole* target)
    {
        VZAnimateFrameData* frame = VZAnimateFrameData::create();
        frame->m_animationName = "A1";
        frame->m_throwPoint = engine::Point(40, 2);
        VZRemoteAttackSprite* arrow = m_archer->createThrrow(m_archer, frame, data, "3001", nullptr);
        // The target is set before the arrow enters the battle. Null leaves it without a chosen
        // target, as the straight shots do.
        arrow->setHitRole(target);
        m_archer->addThrow(arrow);
        return arrow;
    }

    // An arrow counts as flying only while the battle lists it and it isn't marked removed. The
    // pointer is read even after the arrow has left the list, so callers have to retain it.
    bool flying(VZRemoteAttackSprite* arrow) const
    {
        return manager()->getArrayRemote()->containsObject(arrow) && !arrow->isRemoved();
    }

    VZHero* m_archer = nullptr;
};

TEST_F(Projectiles, ABouncingArrowHitsThreeTimesThenEnds)
{
    // Far enough apart that knock-backs keep the order: from the second the nearest is the third.
    std::vector<VZRole*> goblins = {addMonster("2001", 400), addMonster("2001", 650), addMonster("2001", 820)};
    // The gaps between goblins are 250 and 170, both within the distance of 300. From 650 the
    // goblin at 820 is nearer than the one at 400, so the arrow moves on instead of turning back.
    VZRemoteAttackSprite* arrow = shoot(record(3, 300, true, false), goblins[0]);
    arrow->retain();
    std::vector<int> hits;
    // The cap of 120 steps makes an arrow that never ends fail the checks below instead of hanging
    // the test.
    for (int i = 0; i < 120 && flying(arrow); ++i) {
        step();
        hits.push_back(static_cast<int>(arrow->getHitTimes()));
    }
    EXPECT_EQ(arrow->getHitTimes(), 3);
    EXPECT_FALSE(flying(arrow));
    for (VZRole* goblin : goblins) {
        EXPECT_LT(goblin->getLife(), goblin->getFightAttrValueByType(2));
    }
    EXPECT_EQ(manager()->getAttackCount(), 3) << "one count for each hit, the combo counter";
    arrow->release();
}

TEST_F(Projectiles, APiercingArrowWithoutAnEndFliesOn)
{
    VZRole* first = addMonster("2001", 400);
    VZRole* second = addMonster("2001", 700);
    // With penetration on, the attack times of 1 don't end the flight: the arrow goes on from the
    // goblin at 400 to the one at 700.
    VZRemoteAttackSprite* arrow = shoot(record(1, 1, false, true), nullptr);
    for (int i = 0; i < 60; ++i) {
        step();
    }
    EXPECT_LT(first->getLife(), first->getFightAttrValueByType(2));
    EXPECT_LT(second->getLife(), second->getFightAttrValueByType(2));
    EXPECT_GE(arrow->getHitTimes(), 2);
}

TEST_F(Projectiles, AnArrowEndsAtItsFirstHitAndLeavesTheBattle)
{
    // Only 10 apart, the two goblins overlap, so the arrow reaches both at nearly the same moment
    // and must still hurt just one.
    VZRole* first = addMonster("2001", 400);
    VZRole* second = addMonster("2001", 410);
    VZRemoteAttackSprite* arrow = shoot(record(1, 1, false, false), nullptr);
    arrow->retain();
    for (int i = 0; i < 40 && flying(arrow); ++i) {
        step();
    }
    EXPECT_FALSE(flying(arrow));
    EXPECT_EQ(arrow->getParent(), nullptr);
    // The comparisons bind tighter than ^, so this holds when exactly one of the two has lost
    // life.
    EXPECT_TRUE(first->getLife() < first->getFightAttrValueByType(2) ^ second->getLife() < second->getFightAttrValueByType(2))
        << "only the farther of two overlapped roles is hurt";
    arrow->release();
}

TEST_F(Projectiles, AHomingArrowGoesWhenItsTargetDies)
{
    VZRole* goblin = addMonster("2001", 900);
    VZRemoteAttackSprite* arrow = shoot(record(1, 1, true, false), goblin);
    arrow->retain();
    // Two steps leave the arrow on its way from x 200 to the goblin at 900, so its end in the next
    // step comes from the target's death and not from a hit.
    step(2);
    ASSERT_TRUE(flying(arrow));
    goblin->setLifeAndBar(0);
    step();
    EXPECT_FALSE(flying(arrow));
    arrow->release();
}

TEST_F(Projectiles, AnArrowFarOffTheScreenIsRemoved)
{
    const float width = engine::Director::getInstance()->getWinSize().width;
    VZRemoteAttackSprite* arrow = shoot(record(1, 1, false, false), nullptr);
    arrow->retain();
    // With no speed, updatePosition leaves x as set, so the limit can be tested to the unit: width
    // + 500 still stays, width + 501 is removed.
    arrow->setSpeedX(0);
    arrow->setPositionX(width + 500);
    arrow->updatePosition();
    EXPECT_FALSE(arrow->isRemoved());
    arrow->setPositionX(width + 501);
    arrow->updatePosition();
    EXPECT_TRUE(arrow->isRemoved());
    arrow->release();
}

TEST_F(Projectiles, TheArchersAttackFrameLaunchesItsArrow)
{
    VZRole* goblin = addMonster("2001", 500);
    ASSERT_TRUE(m_archer->attack());
    // The arrow isn't there at once: the attack animation has to reach its throwing frame, which
    // two steps cover.
    step(2);
    ASSERT_EQ(manager()->getArrayRemote()->count(), 1u);
    auto* arrow = static_cast<VZRemoteAttackSprite*>(manager()->getArrayRemote()->objectAtIndex(0));
    EXPECT_EQ(arrow->getRole(), m_archer);
    EXPECT_EQ(arrow->getZOrder(), m_archer->getZOrder() + 1);
    EXPECT_EQ(arrow->getAnimationStatus(), kAnimationStatusMove);
    // Enough steps for the arrow to cover the 300 to the goblin, hurt it and drop out of the
    // battle's list.
    step(40);
    EXPECT_LT(goblin->getLife(), goblin->getFightAttrValueByType(2));
    EXPECT_EQ(manager()->getArrayRemote()->count(), 0u);
}

} // namespace
