/*
 * Checks how heroes gain levels, keep their order and get their attributes. Experience given
 * through UserData goes to the heroes selected in DataManager; a level gain posts an event with
 * the hero's id and moves him in the owned list. Attribute values join the hero's own part with
 * that of his worn equipment, and combat follows them. The last two tests use a VZRoleAttribute on
 * its own, for level gains in battle and for buffs that run out.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/DataHooks.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/EquipPageData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZRoleAttribute.h"

#include <gtest/gtest.h>

namespace {

class Heroes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Hero attribute groups carry the hero's id.
        DataHooks::shared().monsterAttribute = [](const std::string& id) { return id; };
        save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
    }

    // The hero must be owned: the index found for the id goes straight into objectAtIndex, with no
    // check for a missing hero.
    PlayerData* player(const std::string& id)
    {
        return static_cast<PlayerData*>(save->getPlayers()->objectAtIndex(
            static_cast<unsigned int>(save->getPlayerDataIndexById(id))));
    }

    qvtest::TempDir dir;
    UserData* save = nullptr;
};

} // namespace

TEST_F(Heroes, ExperienceRaisesLevelsByTheExperienceTable)
{
    // Level rows: 1 needs 100, 2 needs 250, 3 needs 450.
    const struct {
        // Experience is used up level by level. 90 + 150 is 240, less 100 leaves 140 at level 2;
        // 90 + 400 is 490, less 100 and 250 leaves 140 at level 3.
        int level;
        int exp;
        int gain;
        int expectedLevel;
        int expectedExp;
        // Two levels gained in one call still give a single post.
        int levelPosts;
    } cases[] = {{1, 90, 5, 1, 95, 0}, {1, 90, 150, 2, 140, 1}, {1, 90, 400, 3, 140, 1}};
    DataManager::shareDataManager()->setSelectRoles({"1002"});
    RoleData* role = save->getRoleDataByID("1002");
    for (const auto& c : cases) {
        // Every case starts from its own level and experience, set before the observer is added so
        // that setting them cannot count as a post.
        role->setLV(c.level);
        role->setExp(c.exp);
        struct Counter : engine::Ref {
        } counter;
        int levelPosts = 0;
        std::string named;
        engine::NotificationCenter::getInstance()->addObserver(
            &counter,
            [&](engine::Ref* object) {
                ++levelPosts;
                named = static_cast<engine::String*>(object)->getString();
            },
            "EVENT_LV_UPDATE", nullptr);
        save->addExp(c.gain);
        // The observer refers to locals of this round, so it has to go before they do.
        engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
        EXPECT_EQ(c.expectedLevel, role->getLV()) << c.gain;
        EXPECT_EQ(c.expectedExp, role->getExp()) << c.gain;
        EXPECT_EQ(c.levelPosts, levelPosts) << c.gain;
        EXPECT_EQ(c.levelPosts ? "1002" : "", named);
    }
}

// The owned heroes stay in level order, highest first: a level-up moves the hero ahead of those
// he passed, so the selection and the battle that read this order see it at once.
TEST_F(Heroes, ALevelUpKeepsTheOwnedHeroesInLevelOrder)
{
    // Reads the list as it stands without sorting it, so a missing reorder in addExp would show.
    auto order = [this] {
        std::vector<std::string> ids;
        for (engine::Ref* object : *save->getPlayers()) {
            ids.push_back(static_cast<PlayerData*>(object)->getRoleData()->getRoleID());
        }
        return ids;
    };
    save->getRoleDataByID("1002")->setLV(2);
    save->getRoleDataByID("1003")->setLV(1);
    // The levels were set directly on the roles, so the list is put in order once before the cases
    // begin.
    save->sortPlayersByLv();
    ASSERT_EQ((std::vector<std::string>{"1002", "1003"}), order());
    // The cases build on each other: hero 1003 keeps the experience and level from the earlier
    // rows, and the tie in the last row needs his level 3.
    const struct {
        const char* hero;
        int gain;
        std::vector<std::string> order;
    } cases[] = {
        {"1003", 50, {"1002", "1003"}},  // no level gained
        {"1003", 400, {"1003", "1002"}}, // level 1 to 3 passes level 2
        {"1002", 250, {"1003", "1002"}}, // level 2 to 3 ties: the one ahead stays ahead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hero) + " +" + std::to_string(c.gain));
        DataManager::shareDataManager()->setSelectRoles({c.hero});
        save->addExp(c.gain);
        EXPECT_EQ(c.order, order());
    }
}

TEST_F(Heroes, AttributesAndCombatComeFromTheGroupAndTheWornEquipment)
{
    // Hero 1002 at level 1 and star 1: its group's bases plus one star's terms of its up-star row.
    VZRoleAttribute* attribute = player("1002")->getRoleAttribute();
    EXPECT_EQ(120, attribute->getAttrValueByType(0));
    EXPECT_EQ(60, attribute->getAttrValueByType(1));
    EXPECT_EQ(1200, attribute->getAttrValueByType(2));
    // Combat without equipment is the base for the comparison below, so the test does not depend
    // on the full formula.
    const int bare = player("1002")->getCombat();
    EXPECT_GE(bare, 30);

    BackPackData* pack = save->getBackPackData();
    pack->addItemData(savetest::makeItem(1101, 1, 2));
    // The sword is the one row in the backpack, so the first element must be it.
    auto* sword = static_cast<BackPackItemData*>(pack->getDicPackItems()->begin()->getObject());
    pack->equip(sword, "1002", 0, true);

    // Sword: attack 120 + 12 per level, level 2.
    EXPECT_EQ(144, attribute->getEquipAttrValueByType(0));
    // The hero's own part stays at 120 while the total becomes 120 + 144 = 264.
    EXPECT_EQ(120, attribute->getRoleAttrValueByType(0));
    EXPECT_EQ(264, attribute->getAttrValueByType(0));
    EXPECT_EQ(264, attribute->getFightAttrValueByType(0));
    // Attack / 10 adds 14.4 before the sum is truncated.
    EXPECT_GE(player("1002")->getCombat(), bare + 14);
    // The fraction in the bare value is unknown: 0.7 plus 14.4 would carry over and give 15, while
    // 0.2 would give 14.
    EXPECT_LE(player("1002")->getCombat(), bare + 15);
    ASSERT_EQ(5u, player("1002")->getArrayEquipPage()->count());
    auto* page1 = static_cast<EquipPageData*>(player("1002")->getArrayEquipPage()->objectAtIndex(0));
    // The cast picks the lookup by number, as a plain 0 could also stand for a null text key.
    EXPECT_EQ(sword, page1->getDicEquips()->objectForKey(static_cast<intptr_t>(0)));
    // Equipment counts for its wearer alone.
    EXPECT_EQ(0, player("1003")->getRoleAttribute()->getEquipAttrValueByType(0));
}

TEST_F(Heroes, LevelGainedInBattleHealsToTheNewMaximum)
{
    VZRoleAttribute attribute;
    attribute.initWith("1002", "1002", 1);
    // Far below the maximum of 1200, so that healing can be told from adding the growth, which
    // would give 130.
    attribute.setLife(10);
    attribute.onLvChange();
    EXPECT_EQ(2, attribute.getLV());
    // Life grows by 100 a level plus 20 for the hero's one star.
    EXPECT_EQ(1320, attribute.getAttrLife());
    EXPECT_EQ(1320, attribute.getLife());
    EXPECT_EQ(120, attribute.getAttrAttack()) << "attack keeps the last build";
}

TEST_F(Heroes, BuffsCountDownAndExpire)
{
    VZRoleAttribute attribute;
    // Buffs hold their remaining time as text. After 0.5 has passed, 1.0 becomes "0.500000" and
    // stays, while 0.2 is used up and its entry is removed.
    attribute.getDicBuffs()->setObject(engine::String::create("1.0"), "slow");
    attribute.getDicBuffs()->setObject(engine::String::create("0.2"), "shield");
    attribute.updateBuffStatus(0.5f);
    EXPECT_EQ(nullptr, attribute.getDicBuffs()->objectForKey("shield"));
    auto* left = static_cast<engine::String*>(attribute.getDicBuffs()->objectForKey("slow"));
    ASSERT_NE(nullptr, left);
    EXPECT_EQ("0.500000", left->getString());
}
