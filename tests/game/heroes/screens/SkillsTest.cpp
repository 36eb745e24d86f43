/*
 * Checks the skills tab of the hero screen: its cells, the price and effect of an upgrade, the
 * order of its refusals and the saving of the level with its coins. A hero is first given a level,
 * a star and skill levels, because the cells are built from its data. The tab is then built alone
 * or inside the full screen, and where a test needs an upgrade it is pressed or tapped. Results
 * are compared in the cell texts, the role data, the save and the posted events.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "engine/storage/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/heroes/screens/HeroAttach.h"
#include "game/heroes/screens/HeroAttachUI.h"
#include "game/heroes/screens/HeroInfoView.h"
#include "game/heroes/screens/HeroSkill.h"
#include "game/ui/tabs/TabMultiplex.h"

#include <algorithm>

namespace {

class Skills : public herotest::HeroesTest {
protected:
    // Builds the tab alone, without the hero screen around it. The current role index is set
    // before updateData so that the hub and the tab speak of the same hero.
    HeroSkill* tab(const std::string& heroId)
    {
        hub->setCurrentRoleIndex(save->getPlayerDataIndexById(heroId));
        HeroSkill* skills = HeroSkill::create();
        m_engine.scene()->addChild(skills);
        skills->updateData(player(heroId));
        return skills;
    }
    // The hero screen on its skills tab, showing the hero.
    HeroSkill* openScreen(const std::string& heroId)
    {
        // The tab and the hero are taken from the stored settings, so both keys are written before
        // the screen is shown. The result is null if the UI or the tab has another type.
        engine::UserDefault::getInstance()->setIntegerForKey("HeroAttach_Tab", 1);
        engine::UserDefault::getInstance()->setStringForKey(HeroInfoView::kSelectedKey, heroId);
        auto* wrapper = dynamic_cast<HeroAttachUI*>(ui()->showUIById(HeroAttach::kUiId, nullptr));
        m_engine.step();
        return wrapper ? dynamic_cast<HeroSkill*>(wrapper->getScreen()->getTabs()->getLayer(1)) : nullptr;
    }
    engine::ui::Widget* cell(HeroSkill* skills, int index)
    {
        return dynamic_cast<engine::ui::Widget*>(skills->getList()->getInnerContainer()->getChildByTag(index));
    }
    void press(HeroSkill* skills, int index)
    {
        skills->onBtnstrengthenEvent(cell(skills, index)->getChildByName("btn_up"), engine::ui::TOUCH_EVENT_ENDED);
    }
    // Names come in the order of the children, so comparing them also checks the order of the
    // cells. The cast relies on each cell carrying its VZAttackHurtData as user object.
    std::vector<std::string> letters(HeroSkill* skills)
    {
        std::vector<std::string> shown;
        for (engine::Node* child : skills->getList()->getInnerContainer()->getChildren()) {
            shown.push_back(static_cast<VZAttackHurtData*>(child->getUserObject())->getAttackName());
        }
        return shown;
    }
};

TEST_F(Skills, UpgradeWritesTheColumnPaysAndRaisesThePower)
{
    setHero("1002", 5, 1, {1, 2, 1, 1});
    save->setVirNumber(1, 10000, true);
    HeroSkill* skills = tab("1002");
    ASSERT_EQ(letters(skills), (std::vector<std::string>{"Q1", "W1", "E1", "R1"}));
    // W: base price 1500, add price 600: int(1500 + 2 x 600 x 0.5) = 2100 at level 2.
    EXPECT_EQ(text(cell(skills, 1), "txt_money"), "2100");
    EXPECT_EQ(text(cell(skills, 1), "txt_lv"), "LV.2");
    EXPECT_EQ(text(cell(skills, 1), "txt_atk_num"), "0%");
    // Watching starts after the tab is built, so the counts below cover the press alone.
    watch("EVENT_SKILL_UPDATE");
    watch("EVENT_COMBAT_CHANGE");

    press(skills, 1);

    EXPECT_EQ(save->getRoleDataByID("1002")->getSkillW(), 3);
    EXPECT_EQ(saved("SELECT W FROM role WHERE roleid='1002'"), "3");
    EXPECT_EQ(save->getVirNumber(1), 10000 - 2100);
    // The heroes observe the skill change before this test does: their combat change comes first.
    EXPECT_EQ(std::count(m_posts.begin(), m_posts.end(), "EVENT_SKILL_UPDATE"), 1);
    EXPECT_GE(std::count(m_posts.begin(), m_posts.end(), "EVENT_COMBAT_CHANGE"), 1);
    EXPECT_EQ(text(cell(skills, 1), "txt_lv"), "LV.3");
    // Level 3 by the same formula: 1500 + 3 x 600 x 0.5 = 2400.
    EXPECT_EQ(text(cell(skills, 1), "txt_money"), "2400");
    VZAttackHurtData* w = static_cast<VZAttackHurtData*>(cell(skills, 1)->getUserObject());
    // Both values are cut to whole numbers before the difference is taken: 12.9 now and 15.1 next
    // would show as 12(3).
    const int now = static_cast<int>(w->getValueBySkillLV(0, 3, 1.0f));
    const int next = static_cast<int>(w->getValueBySkillLV(0, 4, 1.0f));
    EXPECT_EQ(text(cell(skills, 1), "txt_hurt_num"), std::to_string(now) + "(" + std::to_string(next - now) + ")");
    EXPECT_TRUE(m_offers.empty());
}

// The coins are checked before the level cap, as the screen always did: a capped skill with too few
// coins opens the top-up offer instead of the cap message.
TEST_F(Skills, CoinsAreCheckedBeforeTheLevelCap)
{
    // Skill Q is at 5 like the hero's level in both rows, so the cap applies to both and the coins
    // alone decide which refusal appears.
    const struct {
        int coins;
        bool offered;
        bool capMessage;
    } cases[] = {{100000, false, true}, {10, true, false}};
    for (const auto& c : cases) {
        setHero("1002", 5, 1, {5, 1, 1, 1});
        save->setVirNumber(1, c.coins, true);
        m_offers.clear();
        HeroSkill* skills = tab("1002");
        press(skills, 0);
        EXPECT_EQ(save->getRoleDataByID("1002")->getSkillQ(), 5) << c.coins;
        EXPECT_EQ(save->getVirNumber(1), c.coins);
        EXPECT_EQ(m_offers.size(), c.offered ? 1u : 0u) << c.coins;
        if (c.offered) {
            EXPECT_EQ(m_offers[0].source, 1012);
            EXPECT_EQ(m_offers[0].currency, 1);
        }
        const std::vector<std::string> shown = toasts();
        const bool cap = !shown.empty() && shown.back() == herotest::tr("技能等级不能超过人物等级!");
        EXPECT_EQ(cap, c.capMessage) << c.coins;
        skills->removeFromParent();
        // The second row expects no cap message, so the first row's toast has to be gone before it
        // starts.
        m_engine.step(130);
    }
}

// The level and its coins are saved together or not at all, and memory follows the save: a write
// the save refuses (the level's, or the coins' after the level's) leaves the saved level, the
// level in memory and the coins as they were and tells the player; too few coins open the offer.
TEST_F(Skills, AnUpgradeTappedIsKeptWithItsCoinsOrNotAtAll)
{
    const std::string failed = herotest::tr("数据保存失败");
    // Each row pairs a starting amount and a fault with the expected outcome. 2099 is one coin
    // below the price of 2100, and an empty fault leaves the save working.
    const struct {
        const char* name;
        long long coins;
        herotest::SaveFault fault;
        bool raised;
        bool offered;
    } cases[] = {
        {"the level is refused", 10000, herotest::refusing("UPDATE ON role"), false, false},
        {"the coins are refused", 10000, herotest::refusing("UPDATE ON virtualitem"), false, false},
        {"the save is read-only", 10000, herotest::kReadOnly, false, false},
        {"too few coins", 2099, {}, false, true},
        {"all is well", 10000, {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setHero("1002", 5, 1, {1, 2, 1, 1});
        // Sets the saved level to the 2 that the role data holds, since both are compared after
        // the tap.
        exec("UPDATE role SET W='2' WHERE roleid='1002'");
        save->setVirNumber(1, c.coins, true);
        m_offers.clear();
        m_posts.clear();
        watch("EVENT_SKILL_UPDATE");
        HeroSkill* skills = openScreen("1002");
        ASSERT_NE(skills, nullptr);
        ASSERT_EQ(text(cell(skills, 1), "txt_money"), "2100");
        tapWhile(c.fault, cell(skills, 1)->getChildByName("btn_up"));
        const int level = c.raised ? 3 : 2;
        EXPECT_EQ(saved("SELECT W FROM role WHERE roleid='1002'"), std::to_string(level));
        EXPECT_EQ(save->getRoleDataByID("1002")->getSkillW(), level);
        EXPECT_EQ(text(cell(skills, 1), "txt_lv"), "LV." + std::to_string(level));
        const long long coins = c.raised ? c.coins - 2100 : c.coins;
        EXPECT_EQ(save->getVirNumber(1), coins);
        EXPECT_EQ(savedCurrency(1), coins);
        EXPECT_EQ(m_posts.size(), c.raised ? 1u : 0u);
        EXPECT_EQ(m_offers.size(), c.offered ? 1u : 0u);
        const bool told = !toasts().empty() && toasts().back() == failed;
        EXPECT_EQ(told, !c.raised && !c.offered);
        // The next row calls watch again and counts on a single post at most, so this row's
        // observer is taken away first.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        ui()->removeUIByID(HeroAttach::kUiId);
        m_engine.step(130);
    }
}

TEST_F(Skills, AHeroWithoutASkillShowsFewerCellsAlsoAfterAnotherHero)
{
    setHero("1002", 5, 1);
    HeroSkill* skills = tab("1002");
    ASSERT_EQ(letters(skills).size(), 4u);
    // Hero 1005 has Q1 and E1 only.
    PlayerData* other = PlayerData::create();
    other->initWithRoleData(save->getRoleDataByID("1005"));
    // The same tab is filled a second time: the four cells of hero 1002 must go, not only be
    // overwritten, or two would be left over.
    skills->updateData(other);
    EXPECT_EQ(letters(skills), (std::vector<std::string>{"Q1", "E1"}));
}

TEST_F(Skills, StarUpSuccessRebuildsTheDamageForTheNewStar)
{
    setHero("1002", 5, 1);
    HeroSkill* skills = tab("1002");
    const std::string before = text(cell(skills, 0), "txt_hurt_num");
    // The star is changed directly in the role data, and the event below tells the tab to read it
    // again. The old text was copied beforehand for the comparison.
    save->getRoleDataByID("1002")->setStar(3);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_UP_STAR_SUCCESSED");
    EXPECT_NE(text(cell(skills, 0), "txt_hurt_num"), before);
}

} // namespace
