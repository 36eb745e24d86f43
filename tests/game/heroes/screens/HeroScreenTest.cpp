/*
 * Opens the hero screen through the UI manager and checks that its numbers, selection and popup
 * follow the hero data. Saved values and the stored selection are set before opening, as the
 * screen picks its hero while it is being built. After that, equipping an item or choosing another
 * hero must reach the panel, the tab pages and the combat popup without reopening. The popup is
 * also tested alone, because it remembers the highest power it has seen and stays silent below it.
 * Closing the screen must leave neither the screen nor the popup behind.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "engine/storage/UserDefault.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/tables/ExpData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/heroes/screens/HeroAttach.h"
#include "game/heroes/screens/HeroAttachUI.h"
#include "game/heroes/screens/HeroCombatUp.h"
#include "game/heroes/screens/HeroExperience.h"
#include "game/heroes/screens/HeroInfoView.h"
#include "game/heroes/screens/HeroSkill.h"
#include "game/heroes/screens/HeroUpStarLayer.h"
#include "game/ui/tabs/TabMultiplex.h"

#include <cmath>

namespace {

class HeroScreen : public herotest::HeroesTest {
protected:
    // The UI manager returns the wrapper, and the tests work with the screen inside it. Gives null
    // when the wrapper is missing or of another type, so callers assert on the result.
    HeroAttach* open()
    {
        auto* wrapper = dynamic_cast<HeroAttachUI*>(ui()->showUIById(HeroAttach::kUiId, nullptr));
        m_engine.step();
        return wrapper ? wrapper->getScreen() : nullptr;
    }
    static engine::ui::Widget* panel(HeroAttach* screen) { return screen->getRootWidget()->getChildByName("bg"); }

    // Combat power as the battle's attributes give it: int(attack / 10 + defence / 5 + life / 100
    // + the skills' values at their saved levels / 100).
    static int battleCombat(PlayerData* hero)
    {
        // Worked out apart from getCombat(), so a match with the panel is a real check. With
        // attack 156, defence 40, life 1000 and skills 250 it is 15.6 + 8 + 10 + 2.5 = 36.1, so
        // 36.
        VZRoleAttribute* values = hero->getRoleAttribute();
        int skills = 0;
        for (const auto& element : *hero->getDicSkills()) {
            auto* skill = static_cast<VZAttackHurtData*>(element.getObject());
            // Each skill's value is cut to a whole number before it is added, while the four parts
            // of the final sum are cut only once, together. Cutting each part, as in 15 + 8 + 10 +
            // 2 = 35, would come out one too low.
            skills += static_cast<int>(skill->getValueBySkillLV(0, hero->skillLevel(skill->getAttackName()), 1.0f));
        }
        return static_cast<int>(values->getAttrValueByType(0) / 10.0 + values->getAttrValueByType(1) / 5.0 +
                                values->getAttrValueByType(2) / 100.0 + skills / 100.0);
    }
};

TEST_F(HeroScreen, PanelShowsTheBattleValuesOfTheSelectedHeroAndFollowsEquipment)
{
    setHero("1002", 5, 2, {3, 2, 1, 1});
    give(1101, 1, 2);
    PlayerData* hero = player("1002");
    engine::Ref* sword = nullptr;
    // The pack holds just the sword given above, so the last row visited is that sword.
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        sword = element.getObject();
    }
    // Worn before the screen opens, so the panel's first numbers must already include it.
    ASSERT_TRUE(save->getBackPackData()->equip(static_cast<BackPackItemData*>(sword), "1002", 0, true));
    engine::UserDefault::getInstance()->setStringForKey(HeroInfoView::kSelectedKey, "1002");
    HeroAttach* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::ui::Widget* bg = panel(screen);
    VZRoleAttribute* values = hero->getRoleAttribute();
    // Both the hero's own part and the equipment's part must be above zero, otherwise the sums
    // below could match with one of them left out.
    EXPECT_GT(values->getRoleAttrValueByType(0), 0);
    EXPECT_GT(values->getEquipAttrValueByType(0), 0);
    EXPECT_EQ(textIn(bg, "lay_atk", "txt_num"), std::to_string(values->getAttrValueByType(0)));
    EXPECT_EQ(textIn(bg, "lay_def", "txt_num"), std::to_string(values->getAttrValueByType(1)));
    EXPECT_EQ(textIn(bg, "lay_hp", "txt_num"), std::to_string(values->getAttrValueByType(2)));
    EXPECT_EQ(text(bg, "txt_power_num"), std::to_string(battleCombat(hero)));
    EXPECT_EQ(text(bg, "txt_lv"), "LV.5");
    EXPECT_EQ(hub->getUpStarRoleId(), "1002");
    EXPECT_EQ(hero, hub->getCurrentPlayer());
    for (int k = 1; k <= 6; ++k) {
        // A two-star hero fills stars 1 and 2 of the six.
        EXPECT_EQ(bg->getChildByName("lay_star_" + std::to_string(k))->getChildByName("img_full")->isVisible(), k <= 2);
    }
    EXPECT_TRUE(bg->seekWidgetByName("txt_btn_tip")->isVisible());
    EXPECT_FALSE(bg->seekWidgetByName("txt_max_tip")->isVisible());

    // Taking the sword off lowers the numbers at once.
    ASSERT_TRUE(save->getBackPackData()->unEquip(static_cast<BackPackItemData*>(sword), true));
    EXPECT_EQ(values->getEquipAttrValueByType(0), 0);
    EXPECT_EQ(textIn(bg, "lay_atk", "txt_num"), std::to_string(values->getAttrValueByType(0)));
    EXPECT_EQ(text(bg, "txt_power_num"), std::to_string(battleCombat(hero)));
}

TEST_F(HeroScreen, RemembersTheSelectedHeroAndFallsBackToTheFirst)
{
    // The save has no hero 1005, so the stored choice cannot be honoured. The first player is
    // selected and the key is overwritten with that id.
    engine::UserDefault::getInstance()->setStringForKey(HeroInfoView::kSelectedKey, "1005");
    HeroAttach* screen = open();
    ASSERT_NE(screen, nullptr);
    PlayerData* first = static_cast<PlayerData*>(save->getPlayers()->objectAtIndex(0));
    const std::string firstId = first->getRoleData()->getRoleID();
    EXPECT_EQ(screen->getInfoView()->getSelectedId(), firstId);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(HeroInfoView::kSelectedKey), firstId);

    // A tap on the other hero's strip button selects it and hands it to the tab pages.
    watch("EVENT_ROLE_CHANGE");
    PlayerData* second = static_cast<PlayerData*>(save->getPlayers()->objectAtIndex(1));
    // The strip keeps one item view per hero, found by role id.
    engine::ui::Widget* item = screen->getInfoView()->getItemView(second->getRoleData()->getRoleID());
    ASSERT_NE(item, nullptr);
    // Kept for the second tap, which must land on the same button.
    const engine::Point at = item->getChildByName("btn_hero")->getWorldPosition();
    tap(at.x, at.y);
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_ROLE_CHANGE"});
    EXPECT_EQ(hub->getCurrentRoleIndex(), 1);
    EXPECT_EQ(screen->getInfoView()->getSelectedId(), second->getRoleData()->getRoleID());
    auto* skills = dynamic_cast<HeroSkill*>(screen->getTabs()->getLayer(1));
    ASSERT_NE(skills, nullptr);
    // The skill page must hold the very same player object, not just one with an equal id.
    EXPECT_EQ(skills->getObjData(), second);

    // The same button again changes nothing.
    tap(at.x, at.y);
    // Choosing the hero already selected posts nothing, so the pages are not told to reload.
    EXPECT_EQ(m_posts.size(), 1u);

    ui()->removeUIByID(HeroAttach::kUiId);
    m_engine.step();
    // The choice outlives the screen, so the next opening can start from it.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(HeroInfoView::kSelectedKey),
              second->getRoleData()->getRoleID());
    EXPECT_FALSE(ui()->getUiLayer()->getChildByTag(HeroAttach::kUiId));
}

TEST_F(HeroScreen, TopStarSwapsTheButtonTipAndTheButtonStillOpensStarUp)
{
    // Both heroes get the top star, so the result does not depend on which one is selected.
    setHero("1002", 3, 6);
    setHero("1003", 3, 6);
    HeroAttach* screen = open();
    ASSERT_NE(screen, nullptr);
    engine::ui::Widget* bg = panel(screen);
    EXPECT_FALSE(bg->seekWidgetByName("txt_btn_tip")->isVisible());
    EXPECT_TRUE(bg->seekWidgetByName("txt_max_tip")->isVisible());
    EXPECT_FALSE(bg->seekWidgetByName("img_max")->isVisible());
    screen->getInfoView()->onUpstarEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(ui()->hasUIObject(HeroUpStarLayer::kUiId));
    // The hero screen is hidden, not removed: its node is still found by tag.
    EXPECT_FALSE(ui()->getUiLayer()->getChildByTag(HeroAttach::kUiId)->isVisible());
}

TEST_F(HeroScreen, ExperienceBarIsFullAtTheTopLevelAndEmptyWithoutARow)
{
    engine::Dictionary* rows = DataCacheManager::shareManager()->getDicExpDataCache();
    // Level 4 now has no row and level 6 needs 0 experience, the two cases where a percentage
    // cannot be divided out. Both must give 0.
    rows->removeObjectForKey(static_cast<intptr_t>(4));
    static_cast<ExpData*>(rows->objectForKey(static_cast<intptr_t>(6)))->setExp(0);
    // Levels 10 and 12 give 100 whatever the experience, since there is nothing left to reach.
    // Level 2 with 249 stays at 99 and does not show a full bar early.
    const struct {
        int level;
        int exp;
        int percent;
    } cases[] = {{1, 50, 50}, {2, 249, 99}, {4, 300, 0}, {6, 10, 0}, {10, 0, 100}, {12, 5, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(experiencePercent(c.level, c.exp), c.percent) << c.level;
    }
    // Both heroes stand on the level without a row, so the bar is empty whichever is selected.
    setHero("1002", 4, 1);
    setHero("1003", 4, 1);
    HeroAttach* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel(screen)->getChildByName("pro_exp"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 0);
}

TEST_F(HeroScreen, CombatPopupAnimatesOnlyRisesAboveTheHighestSeen)
{
    HeroCombatUp* popup = HeroCombatUp::create();
    ASSERT_NE(popup, nullptr);
    m_engine.scene()->addChild(popup);
    // The first value only sets the starting point: the number is written, but nothing is shown.
    popup->updateData(1200);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getNumberLabel()->getStringValue(), "1200");

    popup->updateData(1350);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isAnimating());
    EXPECT_NE(popup->getChildByTag(HeroCombatUp::kArmatureTag), nullptr);
    // The popup is visible, but its number panel stays hidden until the armature reaches the frame
    // that reveals it.
    EXPECT_FALSE(popup->getRootWidget()->isVisible());
    // The count-up starts at the armature's "show_old" frame and reaches 1350 within 0.71 s.
    ASSERT_TRUE(m_engine.stepUntil([&] { return popup->getRootWidget()->isVisible(); }, 20));
    m_engine.step(2);
    // Two frames into the count the number must lie strictly between the old and the new value,
    // which shows that it climbs and does not jump.
    const int counting = std::stoi(popup->getNumberLabel()->getStringValue());
    EXPECT_GT(counting, 1200);
    EXPECT_LT(counting, 1350);
    // Together with the two steps above, this outlasts the count-up.
    m_engine.step(22);
    EXPECT_EQ(popup->getNumberLabel()->getStringValue(), "1350");
    // The armature plays on after the number has arrived. At its end the popup hides and drops the
    // armature, so the next rise starts afresh.
    ASSERT_TRUE(m_engine.stepUntil([&] { return !popup->isAnimating(); }, 30));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getChildByTag(HeroCombatUp::kArmatureTag), nullptr);

    // 1320 is a rise over 1300 but still below 1350. It stays silent because the comparison is
    // with the highest value seen, not the last one passed in.
    for (int lower : {1300, 1320}) {
        popup->updateData(lower);
        EXPECT_FALSE(popup->isAnimating()) << lower;
        EXPECT_EQ(popup->getCurrentValue(), 1350);
    }
    // Forgets the highest value, so 900 counts as a first value again: written without animation
    // even though it is far below 1350.
    popup->clearData();
    popup->updateData(900);
    EXPECT_FALSE(popup->isAnimating());
    EXPECT_EQ(popup->getNumberLabel()->getStringValue(), "900");
}

TEST_F(HeroScreen, SwitchingHeroesTakesTheNewPowerSilently)
{
    HeroAttach* screen = open();
    ASSERT_NE(screen, nullptr);
    HeroCombatUp* popup = screen->getCombatUp();
    ASSERT_NE(popup, nullptr);
    // The popup hangs on the UI layer, not under the screen, so removing the screen's own node
    // would not take it along.
    EXPECT_EQ(popup->getParent(), ui()->getUiLayer());
    PlayerData* second = static_cast<PlayerData*>(save->getPlayers()->objectAtIndex(1));
    ASSERT_TRUE(screen->getInfoView()->selectHero(second->getRoleData()->getRoleID()));
    // A different hero's power is no gain, so it becomes the new starting point without a show.
    EXPECT_FALSE(popup->isAnimating());
    EXPECT_EQ(popup->getCurrentValue(), second->getCombat());

    // A sword put on raises the power: the popup shows it.
    const int before = second->getCombat();
    give(1101, 1);
    engine::Ref* sword = nullptr;
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        sword = element.getObject();
    }
    save->getBackPackData()->equip(static_cast<BackPackItemData*>(sword), second->getRoleData()->getRoleID(), 0, true);
    // Without a real rise the animation check below would prove nothing, so the test stops here if
    // the power did not grow.
    ASSERT_GT(second->getCombat(), before);
    EXPECT_TRUE(popup->isAnimating());
    // The current value is the target from the start, even while the number is still counting up.
    EXPECT_EQ(popup->getCurrentValue(), second->getCombat());

    ui()->removeUIByID(HeroAttach::kUiId);
    m_engine.step();
    // Searches the layer by type, because the popup pointer may no longer be valid once the screen
    // is gone.
    for (engine::Node* child : ui()->getUiLayer()->getChildren()) {
        EXPECT_EQ(dynamic_cast<HeroCombatUp*>(child), nullptr);
    }
}

} // namespace
