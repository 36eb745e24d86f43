/*
 * Checks the numbers behind skills, attributes, equipment and selling against one small package
 * built by fixture(). Each test sets up that package first, because the shared managers read it on
 * first use, then compares the formula's result with a hand-worked one. Saved stars come from the
 * hub's user data, and end-mode percentages from the BattleAttrPercent set as current, which a
 * test must clear again before its local Battle goes away.
 */
#include "engine/base/Integer.h"
#include "game/data/BattleAttrPercent.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZAttrGroupData.h"
#include "game/data/battle/VZAttrItemData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

namespace {

using qvtest::tableSql;

// Pads the names up to count, so columns({}, 17) gives c0 to c16.
std::vector<std::string> columns(std::vector<std::string> names, size_t count)
{
    for (size_t i = names.size(); i < count; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    return names;
}

std::vector<std::string> note(size_t count)
{
    return std::vector<std::string>(count, "note");
}

// Hero 1002 has up-star data (Q 30/5, R 60/10; star bases 20;10;200, growths 2;1;20) and a
// group 0;1;2 with bases 100;50;1000 and growths 10;5;100; hero 2001 has neither star row nor
// saved row. Items 1101 (equipment) and 101 (no base).
std::vector<std::string> fixture()
{
    return {
        tableSql("roleinfo", columns({}, 17),
                 {note(17), note(17),
                  {"1", "1002", "剑士", "", "", "", "1", "1", "0", "0", "0", "0", "0", "0", "0", "1",
                   "201:10"}}),
        tableSql("Base_value", columns({}, 16),
                 {note(16), note(16),
                  {"1002", "剑士", "20", "10", "200", "30", "25", "20", "60", "2", "1", "20", "5",
                   "4", "3", "10"}}),
        tableSql("attr_group", {"id", "name", "types", "bases", "growths"},
                 {note(5), note(5), {"1002", "剑士", "0;1;2", "100;50;1000", "10;5;100"},
                  {"2001", "怪物", "0;1;2", "100;50;1000", "10;5;100"},
                  {"2002", "怪物", "0", "12.5", "0"}}),
        tableSql("itemdata", columns({}, 18),
                 {note(18), note(18),
                  {"1", "1101", "铁剑", "", "", "", "", "", "", "", "", "", "100", "", "", "", "", ""},
                  {"2", "101", "药水", "", "", "", "", "", "", "", "", "", "50", "", "", "", "", ""}}),
        tableSql("equipbase", columns({}, 9),
                 {note(9), note(9),
                  {"1", "1101", "铁剑", "1", "10", "120;0;800;0.05", "12;0;80;0.001", "20", "1.5"}}),
    };
}

// Sets base 100 and growth 10 by hand, so no attack table is needed. Without stars a level 3 skill
// is 100 + 2 x 10 = 120.
VZAttackHurtData* skill(const std::string& role, const std::string& name)
{
    VZAttackHurtData* attack = VZAttackHurtData::create();
    attack->setRoleID(role);
    attack->setAttackName(name);
    attack->setSkillBase(100);
    attack->setSkillAdd(10);
    return attack;
}

void setSavedStar(const std::string& hero, int star)
{
    DataManager::shareDataManager()->getUserData()->getRoleDataByID(hero)->setStar(star);
}

// -1 means that the type has no entry. The cast to intptr_t picks the integer-key overload, as a
// literal 0 could also convert to a pointer.
int valueOf(const engine::Dictionary* items, int type)
{
    const auto* item = static_cast<VZAttrItemData*>(items->objectForKey(intptr_t(type)));
    return item ? item->value : -1;
}

int totalOf(const EquipBaseData* base, int type)
{
    const auto* total =
        static_cast<engine::Integer*>(base->getDicEquipValuesTotal()->objectForKey(intptr_t(type)));
    return total ? total->getValue() : -1;
}

// Plays a running battle: 150 percent for type 0, 50 percent for the others, and one switch that
// takes away both the mission manager and its data.
class Battle : public BattleAttrPercent {
public:
    bool hasMissionManager() const override { return manager; }
    bool hasMissionData() const override { return manager; }
    int getEndModeAttrPer(int type) const override { return type == 0 ? 150 : 50; }
    bool manager = true;
};

TEST(FormulaTest, SkillValueWithoutUpStarData)
{
    qvtest::DataPackage package(fixture());
    VZAttackHurtData* attack = skill("2001", "Q1");
    EXPECT_FLOAT_EQ(attack->getValueBySkillLV(0, 1, 1.0f), 100.0f);
    EXPECT_FLOAT_EQ(attack->getValueBySkillLV(0, 3, 1.0f), 120.0f);
    EXPECT_FLOAT_EQ(attack->getValueBySkillLV(0, 3, 1.5f), 180.0f);
    EXPECT_FLOAT_EQ(attack->getNextStarValueBySkillLV(0, 3, 1.0f), 120.0f);

    // 10 x 1.29 = 12.9 is cut to 12 before it is added to 100. Cutting goes toward zero, so -12.9
    // becomes -12 and the result is 88, not 87.
    attack->setBaseAttr(1.29f);
    EXPECT_FLOAT_EQ(attack->getValueBySkillLV(10, 1, 1.0f), 112.0f);
    EXPECT_FLOAT_EQ(attack->getValueBySkillLV(-10, 1, 1.0f), 88.0f);
}

TEST(FormulaTest, SkillValueWithUpStarData)
{
    qvtest::DataPackage package(fixture());
    setSavedStar("1002", 2);
    VZAttackHurtData* q2 = skill("1002", "Q2");
    // Two stars raise the base to 100 + 2 x 30 = 160 and the growth to 10 + 2 x 5 = 20, so level 3
    // gives 160 + 2 x 20 = 200. One star more gives 190 + 2 x 25 = 240.
    EXPECT_FLOAT_EQ(q2->getValueBySkillLV(0, 3, 1.0f), 200.0f);
    EXPECT_FLOAT_EQ(q2->getNextStarValueBySkillLV(0, 3, 1.0f), 240.0f);

    // R1 takes the star bonus, 100 + 2 x 60 = 220, but R2 does not and gives 120 at level 3.
    EXPECT_FLOAT_EQ(skill("1002", "R1")->getValueBySkillLV(0, 1, 1.0f), 220.0f);
    EXPECT_FLOAT_EQ(skill("1002", "R2")->getValueBySkillLV(0, 3, 1.0f), 120.0f);

    VZAttackHurtData* normal = skill("1002", "A1");
    // A normal attack uses neither skill base, level nor star: 80 x 1.5 = 120. The name is matched
    // by case, so a1 goes through the skill formula and gives 100.
    EXPECT_FLOAT_EQ(normal->getValueBySkillLV(80, 5, 1.5f), 120.0f);
    EXPECT_FLOAT_EQ(normal->getNextStarValueBySkillLV(80, 5, 1.5f), 120.0f);
    VZAttackHurtData* lower = skill("1002", "a1");
    EXPECT_FLOAT_EQ(lower->getValueBySkillLV(0, 1, 1.0f), 100.0f);
}

TEST(FormulaTest, AttributeGrowth)
{
    qvtest::DataPackage package(fixture());
    VZAttrGroupData* monster = VZAttrGroupData::create();
    monster->initWith("2001");
    monster->updateWithLV(1, 1.0f);
    EXPECT_EQ(valueOf(monster->getItems(), 0), 100);
    EXPECT_EQ(valueOf(monster->getItems(), 1), 50);
    EXPECT_EQ(valueOf(monster->getItems(), 2), 1000);
    monster->updateWithLV(5, 1.0f);
    // Growth counts from level 1: 100 + 4 x 10 = 140. The factor applies to the sum, 140 x 1.5 =
    // 210.
    EXPECT_EQ(valueOf(monster->getItems(), 0), 140);
    EXPECT_EQ(valueOf(monster->getItems(), 2), 1400);
    monster->updateWithLV(5, 1.5f);
    EXPECT_EQ(valueOf(monster->getItems(), 0), 210);
    EXPECT_EQ(valueOf(monster->getItems(), 1), 105);
    EXPECT_EQ(valueOf(monster->getItems(), 2), 2100);
    monster->updateEndModeWithLV(5);
    // The end-mode results equal base plus five growths at level 5, 100 + 5 x 10 = 150, where the
    // plain update counts four.
    EXPECT_EQ(valueOf(monster->getItems(), 0), 150);
    EXPECT_EQ(valueOf(monster->getItems(), 1), 75);
    EXPECT_EQ(valueOf(monster->getItems(), 2), 1500);

    VZAttrGroupData* half = VZAttrGroupData::create();
    half->initWith("2002");
    half->updateWithLV(1, 1.0f);
    EXPECT_EQ(valueOf(half->getItems(), 0), 12);

    VZAttrGroupData* unnamed = VZAttrGroupData::create();
    unnamed->initWith("");
    unnamed->updateWithLV(5, 1.0f);
    EXPECT_TRUE(unnamed->getTypes().empty());
    EXPECT_EQ(unnamed->getItems()->count(), 0u);
}

TEST(FormulaTest, AttributeGrowthWithStarsAndEndMode)
{
    qvtest::DataPackage package(fixture());
    setSavedStar("1002", 3);
    VZAttrGroupData* hero = VZAttrGroupData::create();
    hero->initWith("1002");
    hero->updateWithLV(5, 1.0f);
    // Three stars: base 100 + 3 x 20 = 160 and growth 10 + 3 x 2 = 16, so level 5 gives 160 + 4 x
    // 16 = 224.
    EXPECT_EQ(valueOf(hero->getItems(), 0), 224);

    engine::Dictionary* preview = hero->getAttrByStarLV(1);
    EXPECT_EQ(valueOf(preview, 0), 100 + 4 * 20);

    VZAttrGroupData* endMode = VZAttrGroupData::create();
    endMode->initWith("2001");
    endMode->updateHeroWithLV(5, 3);
    // Without a current battle no percentage applies. With one, 140 becomes 210 at 150 percent and
    // 70 becomes 35 at 50 percent, while a second argument of 6 leaves 140 as it is.
    EXPECT_EQ(valueOf(endMode->getItems(), 0), 140);
    Battle battle;
    BattleAttrPercent::setCurrent(&battle);
    endMode->updateHeroWithLV(5, 3);
    EXPECT_EQ(valueOf(endMode->getItems(), 0), 210);
    EXPECT_EQ(valueOf(endMode->getItems(), 1), 35);
    endMode->updateHeroWithLV(5, 6);
    EXPECT_EQ(valueOf(endMode->getItems(), 0), 140);
    // battle is a local, so the shared pointer must not outlive it.
    BattleAttrPercent::setCurrent(nullptr);
}

TEST(FormulaTest, EquipmentTotals)
{
    qvtest::DataPackage package(fixture());
    EquipBaseData* base = static_cast<EquipBaseData*>(
        DataCacheManager::shareManager()->getDicEquipBaseDataCache()->objectForKey(intptr_t(1101)));
    ASSERT_NE(base, nullptr);
    base->updateAttr(3);
    // Equipment counts the level in full: 120 + 3 x 12 = 156. Type 1 has base 0 and so no total.
    // Type 3 is kept in ten-thousandths: 500 + 3 x 10 = 530.
    EXPECT_EQ(totalOf(base, 0), 156);
    EXPECT_EQ(totalOf(base, 1), -1);
    EXPECT_EQ(totalOf(base, 2), 1040);
    EXPECT_EQ(totalOf(base, 3), 530);

    base->updateEndModeAttr(5);
    EXPECT_EQ(totalOf(base, 0), 156);
    Battle battle;
    BattleAttrPercent::setCurrent(&battle);
    base->updateEndModeAttr(3);
    // 156 x 1.5 = 234 and 1040 x 0.5 = 520, while type 3 keeps 530. With the manager gone the
    // total is 156 again, so the percentage is worked from the level total and does not pile up.
    EXPECT_EQ(totalOf(base, 0), 234);
    EXPECT_EQ(totalOf(base, 2), 520);
    EXPECT_EQ(totalOf(base, 3), 530);
    battle.manager = false;
    base->updateEndModeAttr(3);
    EXPECT_EQ(totalOf(base, 0), 156);
    BattleAttrPercent::setCurrent(nullptr);
}

TEST(FormulaTest, SellPrice)
{
    qvtest::DataPackage package(fixture());
    DataManager* hub = DataManager::shareDataManager();
    // The item row gives 100, and a level adds to it if the item has an equipment base record. 101
    // has none and stays at 50, and an unknown ID gives 0.
    EXPECT_EQ(hub->getSellPrice(1101, 3), 205);
    EXPECT_EQ(hub->getSellPrice(1101, 0), 100);
    EXPECT_EQ(hub->getSellPrice(101, 3), 50);
    EXPECT_EQ(hub->getSellPrice(999, 3), 0);
}

} // namespace
