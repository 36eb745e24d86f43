/*
 * Checks how beHitedValue turns a hit into lost or restored life, with fighters of chosen
 * attributes and hits built by hitOf. The random spread comes from the process-wide generator of
 * srand48, so a test seeds it, reads the coming draw with nextSpread, and seeds it again before
 * the hit. Fighter overrides the display call to record the amounts shown. The hooks are shared by
 * the whole process too, so the tests that replace one set it to a fixed answer at their end.
 */
#include "game/data/CityHooks.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "tests/support/DataPackage.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A fighter of a chosen side that records the numbers it is shown.
class Fighter : public VZRoleAttribute {
public:
    Fighter(int attack, int defence, int life, int crit, int side = 0) : m_side(side)
    {
        setAttrAttack(attack);
        setAttrDefense(defence);
        setAttrLife(life);
        setAttrCrit(crit);
        // The life attribute is the maximum and this is the current life, so a fighter starts
        // unhurt.
        setLife(life);
    }
    int getRoleType() const override { return m_side; }
    void hurtValueAction(long amount, bool crit, bool damage) override
    {
        // The amounts pile up over the hits, so an empty list means that nothing was shown at all.
        shown.push_back(amount);
        lastCrit = crit;
        lastDamage = damage;
    }
    std::vector<long> shown;
    bool lastCrit = false;
    bool lastDamage = false;

private:
    int m_side;
};

// A skill worth 200 for an attack of 100 (base 100 plus all of the attack), or a heal.
VZHit* hitOf(float hurt, int attackType = 0, int skillBase = 100)
{
    VZAttackHurtData* attack = VZAttackHurtData::create();
    attack->setRoleID("9999");
    attack->setAttackName("Q1");
    attack->setSkillBase(skillBase);
    attack->setBaseAttr(1.0f);
    // Type 0 deals damage and type 1 heals.
    attack->setAttackType(attackType);
    VZHit* hit = VZHit::create();
    hit->setHurt(hurt);
    hit->setAttackHurtData(attack);
    return hit;
}

// The spread the next draw gives, 95 to 104.
long nextSpread(long seed)
{
    // The draw below uses up the seeded value. A caller must seed again with the same number, or
    // its hit gets the next draw instead.
    srand48(seed);
    return 95 + lrand48() % 10;
}

class Damage : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the data package is there
    // before the engine and outlasts it.
    qvtest::DataPackage m_package{{}};
    qvtest::HeadlessEngine m_engine;
};

TEST_F(Damage, AttackAgainstDefenceWithTheSpread)
{
    for (long seed : {1L, 2L, 3L, 4L}) {
        // The skill is worth 100 + 1.0 x 100 = 200, and a defence of 100 brings it to 100 before
        // the spread. The damage therefore equals the spread itself: a draw of 97 leaves 903 of
        // 1000.
        Fighter attacker(100, 0, 1000, 0);
        Fighter target(0, 100, 1000, 0);
        const long spread = nextSpread(seed);
        srand48(seed);
        target.beHitedValue(&attacker, hitOf(1.0f));
        EXPECT_EQ(target.getLife(), 1000 - spread) << seed;
        ASSERT_EQ(target.shown.size(), 1u);
        EXPECT_EQ(target.shown[0], spread);
        EXPECT_TRUE(target.lastDamage);
        EXPECT_FALSE(target.getISCrit());
    }
}

TEST_F(Damage, CriticalHitsDoubleOrScaleAboveTheWhole)
{
    struct Case {
        int crit;
        double factor;
    };
    // A crit of 10000 doubles the damage, and the 5000 above it add another half. With a spread of
    // 95 the second case takes 237.5, and the remaining 762.5 is cut to 762.
    for (const Case& c : {Case{10000, 2.0}, Case{15000, 2.5}}) {
        Fighter attacker(100, 0, 1000, c.crit);
        Fighter target(0, 100, 1000, 0);
        const long spread = nextSpread(9);
        srand48(9);
        target.beHitedValue(&attacker, hitOf(1.0f));
        EXPECT_EQ(target.getLife(), static_cast<long>(1000 - spread * c.factor)) << c.crit;
        EXPECT_TRUE(target.getISCrit());
        EXPECT_TRUE(target.lastCrit);
    }
}

TEST_F(Damage, LifeTakesTheWholePartAndStopsAtNothing)
{
    struct Case {
        long life;
        long expected;
    };
    for (const Case& c : {Case{5, 0}, Case{10, 2}}) {
        Fighter attacker(100, 0, 1000, 0);
        Fighter target(0, 100, 1000, 0);
        target.setLife(c.life);
        // Dividing by the known spread cancels it out, so the damage is 7.6 whatever is drawn.
        const long spread = nextSpread(5);
        srand48(5);
        // 100 x hurt x spread / 100 = 7.6
        target.beHitedValue(&attacker, hitOf(static_cast<float>(7.6 / spread)));
        // The fraction is dropped after the subtraction: 10 - 7.6 = 2.4 leaves 2, although the
        // amount shown is 7. A life of 5 stops at 0 and still shows the full 7.
        EXPECT_EQ(target.getLife(), c.expected) << c.life;
        EXPECT_EQ(target.shown, std::vector<long>{7}) << c.life;
    }
}

TEST_F(Damage, AHealRestoresUpToTheMaximumAndShowsWhatItRestored)
{
    Fighter healer(0, 0, 30, 0);
    Fighter hurt(0, 0, 100, 0);
    hurt.setLife(90);
    // A heal of the healer's life (30) at hurt 1: worth 30 with a skill base of 0.
    hurt.beHitedValue(&healer, hitOf(1.0f, 1, 0));
    // 90 + 30 would be 120; the maximum of 100 cuts it, and the amount shown is the 10 really
    // restored.
    EXPECT_EQ(hurt.getLife(), 100);
    EXPECT_EQ(hurt.shown, std::vector<long>{10});
    EXPECT_FALSE(hurt.lastDamage);
    hurt.setLife(50);
    hurt.beHitedValue(&healer, hitOf(1.0f, 1, 0));
    // No seed is set here because a heal takes no spread: 50 becomes exactly 80.
    EXPECT_EQ(hurt.getLife(), 80);
    EXPECT_EQ(hurt.shown.back(), 30);
}

TEST_F(Damage, AnEarlyTutorialStepProtectsTheHeroesOnly)
{
    // This answer switches the protection on. It covers side 0, so the monster's hit shows
    // nothing, while the side 1 target below still loses life.
    CityHooks::shared().pausedGame = [] { return false; };
    Fighter monster(100, 0, 1000, 0, 1);
    Fighter hero(100, 100, 1000, 0, 0);
    hero.beHitedValue(&monster, hitOf(1.0f));
    EXPECT_EQ(hero.getLife(), 1000);
    EXPECT_TRUE(hero.shown.empty());
    Fighter target(0, 100, 1000, 0, 1);
    target.beHitedValue(&hero, hitOf(1.0f));
    EXPECT_LT(target.getLife(), 1000);
    // Fighters are of side 0 unless told otherwise, so an answer of false left behind could shield
    // the targets of other tests.
    CityHooks::shared().pausedGame = [] { return true; };
}

TEST_F(Damage, NoAttackAndNoDefenceDoNothing)
{
    Fighter attacker(0, 0, 1000, 0);
    Fighter target(0, 0, 1000, 0);
    target.beHitedValue(&attacker, hitOf(1.0f));
    EXPECT_EQ(target.getLife(), 1000);
    EXPECT_TRUE(target.shown.empty());
    // A missing attacker or a missing hit is accepted and changes nothing.
    target.beHitedValue(nullptr, hitOf(1.0f));
    target.beHitedValue(&attacker, nullptr);
    EXPECT_EQ(target.getLife(), 1000);
}

TEST_F(Damage, ArenaEnemiesTakeTheEnemyTeamsValuesAndNeverEnterWithoutLife)
{
    ModesHooks::shared().enemyBattleAttrValue = [](const std::string& key, int type) {
        // The type picks the value: 0 attack, 1 defence, 2 life, 3 crit. The life of 0 is
        // deliberate, as the enemy must then enter with 1000.
        const int values[] = {300, 40, 0, 100};
        return key == "1003" ? values[type] : 0;
    };
    VZRoleAttribute enemy;
    enemy.initArenaEnemyWith("1003");
    EXPECT_EQ(enemy.getAttrAttack(), 300);
    EXPECT_EQ(enemy.getAttrDefense(), 40);
    EXPECT_EQ(enemy.getAttrCrit(), 100);
    EXPECT_EQ(enemy.getAttrLife(), 1000);
    EXPECT_EQ(enemy.getLife(), 1000);
    ModesHooks::shared().enemyBattleAttrValue = [](const std::string&, int) { return 0; };
}

} // namespace
