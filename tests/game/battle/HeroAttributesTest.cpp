/*
 * Checks which values a hero's or monster's attributes get in different game modes. The hero tests
 * equip one sword in the shared user data, then build hero 1002 with another mode number as the
 * last argument of initHero() and look at the equipment share. The end mode also depends on the
 * current battle, and the season mode on a shared hook, so both are set before the attributes are
 * built.
 */
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/BattleAttrPercent.h"
#include "game/data/ModesHooks.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "tests/game/battle/SampleBattle.h"

namespace {

using HeroAttributes = battletest::SampleBattle;

struct Values {
    int attack;
    int defence;
    int life;
};

Values valuesOf(VZRoleAttribute& attribute)
{
    return {attribute.getAttrAttack(), attribute.getAttrDefense(), attribute.getAttrLife()};
}

// Hero 1002 wearing the sword 1101 at level 2 (attack 144 in a plain battle).
void wearSword()
{
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    ItemData* sword = ItemData::create();
    sword->initWith(DataCacheManager::shareManager()->getItemDataByID(1101));
    sword->setItemNum(1);
    sword->setItemLV(2);
    pack->addItemData(sword);
    // The backpack keeps rows of its own type, so the row for the sword has to be looked up before
    // it can be equipped. If none is found nothing is worn, and the caller's check for equipment
    // attack above 0 fails.
    for (const auto& element : *pack->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        if (row->getItemID() == 1101) {
            pack->equip(row, "1002", 0, false);
            return;
        }
    }
}

TEST_F(HeroAttributes, EachTowerModeBuildsItsOwnValues)
{
    wearSword();
    VZRoleAttribute plain;
    plain.initHero("1002", "1002", 1, 1);
    ASSERT_GT(plain.getEquipAttrValueByType(0), 0);
    const Values story = valuesOf(plain);

    ASSERT_TRUE(getEndlessFloorUserData(5)->updateInsprite(2));
    VZRoleAttribute endless;
    endless.initHero("1002", "1002", 1, 5);
    const int groupAttack = endless.getRoleAttrValueByType(0);
    EXPECT_EQ(endless.getEquipAttrValueByType(0), 0) << "no equipment in the endless tower";
    // Integer arithmetic, multiplied first and cut off after: a base of 53 gives 6360 / 100 = 63.
    // Dividing first would lose the bonus.
    EXPECT_EQ(endless.getAttrAttack(), groupAttack * 120 / 100);
    EXPECT_EQ(endless.getAttrDefense(), endless.getRoleAttrValueByType(1) * 120 / 100);
    EXPECT_EQ(endless.getLife(), endless.getAttrLife());

    VZRoleAttribute endMode;
    // The same object is built twice, first with no current battle and then with one, so only the
    // battle can account for the equipment value going from 0 to 144.
    BattleAttrPercent::setCurrent(nullptr);
    endMode.initHero("1002", "1002", 1, 3);
    EXPECT_EQ(endMode.getEquipAttrValueByType(0), 0) << "no battle, no end-mode equipment";
    BattleAttrPercent::setCurrent(m_mission);
    endMode.initHero("1002", "1002", 1, 3);
    EXPECT_EQ(endMode.getEquipAttrValueByType(0), 144) << "the battle layer is the running battle (a story mission)";

    VZRoleAttribute season;
    season.initHero("1002", "1002", 1, 6);
    EXPECT_EQ(season.getEquipAttrValueByType(0), 0);
    ModesHooks::shared().isCurrentSeasonEquip = [](int id) { return id == 1101; };
    season.initHero("1002", "1002", 1, 6);
    EXPECT_GT(season.getEquipAttrValueByType(0), 0);
    // The hook is shared and outlives this test, so it goes back to refusing each id.
    ModesHooks::shared().isCurrentSeasonEquip = [](int) { return false; };
}

TEST_F(HeroAttributes, WaveMonstersAreLevelledWithoutTheMissionModulus)
{
    VZRoleAttribute wave;
    wave.setMissionModulus(3.0f);
    wave.initMonster("2001", "2001", 1);
    VZRoleAttribute plain;
    plain.initWith("2001", "2001", 1);
    EXPECT_EQ(wave.getLV(), 1);
    EXPECT_GT(wave.getAttrLife(), 0);
    VZRoleAttribute scaled;
    scaled.setMissionModulus(3.0f);
    scaled.initWith("2001", "2001", 1);
    // Both monsters get the modulus 3 and the same id and level. Differing life shows that
    // initMonster() and initWith() treat it differently; equal values would mean the wave path
    // scales too.
    EXPECT_NE(wave.getAttrLife(), scaled.getAttrLife());
    EXPECT_EQ(wave.getLife(), wave.getAttrLife());
}

} // namespace
