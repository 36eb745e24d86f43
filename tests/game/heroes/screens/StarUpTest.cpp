/*
 * Checks the star-up screen: whether a step can be paid, what it takes, how it is saved and when
 * the event for it is posted. A hero and the materials are set up, open shows the screen for that
 * hero, and the step is started by its handler or by a tap. A successful step changes the star,
 * the backpack and a currency together and moves the screen on to the next step; the event follows
 * only when the screen is closed. The last test checks a separate function that shortens large
 * numbers.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "game/data/tables/UpStarData.h"
#include "game/heroes/screens/HeroUpStarLayer.h"
#include "game/heroes/screens/HeroUpStarLayerUI.h"

namespace {

class StarUp : public herotest::HeroesTest {
protected:
    // The hub is told the hero before the screen is shown, and the screen then receives the
    // player's data. Returns null when the UI has another type.
    HeroUpStarLayer* open(const std::string& heroId)
    {
        hub->setUpStarRoleId(heroId);
        auto* wrapper = dynamic_cast<HeroUpStarLayerUI*>(ui()->showUIById(HeroUpStarLayer::kUiId, nullptr));
        if (!wrapper) {
            return nullptr;
        }
        wrapper->getScreen()->attachData(player(heroId));
        return wrapper->getScreen();
    }
    // Closing is where EVENT_UP_STAR_SUCCESSED is posted, once, if a step succeeded since the
    // screen was opened.
    void close(HeroUpStarLayer* screen)
    {
        screen->closeLayer(nullptr, engine::ui::TOUCH_EVENT_ENDED);
        m_engine.step();
    }
    void release(HeroUpStarLayer* screen) { screen->upStarEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED); }
    // Material 1 is the soul stones, 2 the star stones and 3 the coins or diamonds. The number's
    // colour tells whether there is enough.
    static engine::Color3B colourOf(HeroUpStarLayer* screen, int material)
    {
        return screen->getRootWidget()
            ->seekWidgetByName("lay_material_" + std::to_string(material))
            ->getChildByName("txt_num")
            ->getColor();
    }
    int loose(int itemId) { return hub->getBackPackItemNum(itemId); }
    // Counts the units in the save, where loose asks the hub. A sum over no rows is null in SQL,
    // not 0; atoi makes 0 of text without a leading number, which suits an item that is used up.
    int savedUnits(int itemId) const
    {
        return std::atoi(saved("select sum(num) from backpack where itemid='" + std::to_string(itemId) + "'").c_str());
    }
};

const engine::Color3B kRed(225, 20, 20);

// Hero 1002's step to star 2 costs 10 soul stones (201), 1 star stone (301) and 5000 coins; the
// step to star 3 30, 2 and 20000.
TEST_F(StarUp, ShortMaterialIsRedAndRefusedThenTheStepTakesAllThreeAndSaves)
{
    setHero("1002", 5, 1);
    // 12 soul stones and 8000 coins cover the step and no star stone is there, so number 2 alone
    // turns red.
    give(201, 12);
    save->setVirNumber(1, 8000, true);
    HeroUpStarLayer* screen = open("1002");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getConsumeData()->getStar(), 2);
    EXPECT_FALSE(screen->isReady());
    EXPECT_EQ(colourOf(screen, 2), kRed);
    EXPECT_NE(colourOf(screen, 1), kRed);
    EXPECT_NE(colourOf(screen, 3), kRed);
    release(screen);
    EXPECT_EQ(toasts().back(), herotest::tr("材料不足！"));
    EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), 1);
    close(screen);

    give(301, 1);
    watch("EVENT_UP_STAR_SUCCESSED");
    screen = open("1002");
    ASSERT_TRUE(screen->isReady());
    const int before = player("1002")->getCombat();
    release(screen);
    EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), 2);
    EXPECT_EQ(saved("SELECT star FROM role WHERE roleid='1002'"), "2");
    // What is left: 12 - 10 soul stones, 1 - 1 star stones and 8000 - 5000 coins.
    EXPECT_EQ(loose(201), 2);
    EXPECT_EQ(loose(301), 0);
    EXPECT_EQ(save->getVirNumber(1), 3000);
    EXPECT_EQ(toasts().back(), herotest::tr("升星") + herotest::tr("成功") + "!");
    EXPECT_GT(player("1002")->getCombat(), before);
    EXPECT_EQ(screen->getConsumeData()->getStar(), 3);
    EXPECT_EQ(textIn(screen->getRootWidget(), "lay_material_1", "txt_num"), "30");
    EXPECT_TRUE(m_posts.empty());
    close(screen);
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_UP_STAR_SUCCESSED"});
}

// The step's items, its coins and the star are saved together or not at all, and memory follows
// the save: a write the save refuses, also half-way (the coins or the last item after the soul
// stones), leaves the star, the items and the coins in the save and in memory as they were, shows
// a failure instead of the success and counts no step for the closing.
TEST_F(StarUp, AStepTappedIsKeptWithItsPriceOrNotAtAll)
{
    const std::string failed = herotest::tr("数据保存失败");
    const std::string success = herotest::tr("升星") + herotest::tr("成功") + "!";
    // The two backpack faults differ by statement: 12 soul stones drop to 2, which is an update,
    // while the only star stone is used up and its row deleted. 4999 is one coin short of the 5000
    // needed.
    const struct {
        const char* name;
        long long coins;
        herotest::SaveFault fault;
        bool raised;
        std::string told;
    } cases[] = {
        {"the star is refused", 8000, herotest::refusing("UPDATE ON role"), false, failed},
        {"the coins are refused", 8000, herotest::refusing("UPDATE ON virtualitem"), false, failed},
        {"the soul stones are refused", 8000, herotest::refusing("UPDATE ON backpack"), false, failed},
        {"the star stone is refused", 8000, herotest::refusing("DELETE ON backpack"), false, failed},
        {"the save is read-only", 8000, herotest::kReadOnly, false, failed},
        {"too few coins", 4999, {}, false, herotest::tr("材料不足！")},
        {"all is well", 8000, {}, true, success},
    };
    // Hero and items are set up once. Refused rows must leave them untouched, so each row starts
    // with the same 12 and 1, and the row that succeeds has to be last.
    setHero("1002", 5, 1);
    exec("UPDATE role SET star='1' WHERE roleid='1002'");
    give(201, 12);
    give(301, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save->setVirNumber(1, c.coins, true);
        HeroUpStarLayer* screen = open("1002");
        ASSERT_NE(screen, nullptr);
        tapWhile(c.fault, screen->getRootWidget()->seekWidgetByName("btn_upStar"));
        const int star = c.raised ? 2 : 1;
        EXPECT_EQ(saved("SELECT star FROM role WHERE roleid='1002'"), std::to_string(star));
        EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), star);
        EXPECT_EQ(player("1002")->getRoleData()->getStar(), star);
        EXPECT_EQ(screen->getConsumeData()->getStar(), star + 1);
        const int souls = c.raised ? 2 : 12;
        EXPECT_EQ(loose(201), souls);
        EXPECT_EQ(savedUnits(201), souls);
        EXPECT_EQ(loose(301), c.raised ? 0 : 1);
        EXPECT_EQ(savedUnits(301), c.raised ? 0 : 1);
        const long long coins = c.raised ? c.coins - 5000 : c.coins;
        EXPECT_EQ(save->getVirNumber(1), coins);
        EXPECT_EQ(savedCurrency(1), coins);
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.told);
        EXPECT_EQ(screen->isStarUpDone(), c.raised);
        close(screen);
        // Several rows in turn expect the same failure text; the frames give a toast time to go,
        // so that an old one does not pass for the next.
        m_engine.step(130);
    }
}

TEST_F(StarUp, ClosingAfterTwoStepsPostsOnceAndWithoutAStepNothing)
{
    setHero("1002", 5, 1);
    // Enough for two steps: 10 + 30 soul stones, 1 + 2 star stones and 5000 + 20000 coins.
    give(201, 40);
    give(301, 3);
    save->setVirNumber(1, 30000, true);
    watch("EVENT_UP_STAR_SUCCESSED");
    HeroUpStarLayer* screen = open("1002");
    close(screen);
    EXPECT_TRUE(m_posts.empty());
    screen = open("1002");
    release(screen);
    // Works on the same open screen, which the first step has moved on to star 3.
    release(screen);
    EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), 3);
    close(screen);
    EXPECT_EQ(m_posts.size(), 1u);
}

TEST_F(StarUp, ADiamondStepChargesDiamondsAndShowsTheirIcon)
{
    // Hero 1002's step to star 4 costs 200 diamonds and no coins.
    setHero("1002", 5, 3);
    give(201, 60);
    give(301, 4);
    save->setVirNumber(1, 500, true);
    save->setVirNumber(2, 250, true);
    HeroUpStarLayer* screen = open("1002");
    ASSERT_TRUE(screen->isReady());
    EXPECT_EQ(textIn(screen->getRootWidget(), "lay_material_3", "txt_num"), "200");
    release(screen);
    EXPECT_EQ(save->getVirNumber(2), 50);
    EXPECT_EQ(save->getVirNumber(1), 500);
    // No row for star 5: the top display.
    EXPECT_EQ(screen->getConsumeData(), nullptr);
    EXPECT_FALSE(screen->getRootWidget()->seekWidgetByName("btn_upStar")->isVisible());
    EXPECT_TRUE(screen->getRootWidget()->seekWidgetByName("img_max")->isVisible());
    EXPECT_TRUE(screen->getRootWidget()->seekWidgetByName("txt_max_tip")->isVisible());
}

TEST_F(StarUp, OneItemForSoulAndStarMustCoverBothAmountsAndPaysBoth)
{
    // The step to star 2 asks 10 and 1 of the same item.
    auto* row = static_cast<UpStarData*>(DataCacheManager::shareManager()->getDicConsumeCache()->objectAtIndex(0));
    // Edits the cached table row itself, so it must happen before the screen is opened. The step
    // now needs 10 + 1 = 11 of item 201.
    row->setStarID(row->getSoulID());
    setHero("1002", 5, 1);
    save->setVirNumber(1, 8000, true);
    // 10 would cover each amount on its own, but not the 11 needed together.
    give(201, 10);
    HeroUpStarLayer* screen = open("1002");
    EXPECT_FALSE(screen->isReady());
    release(screen);
    EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), 1);
    close(screen);

    give(201, 2);
    screen = open("1002");
    ASSERT_TRUE(screen->isReady());
    release(screen);
    EXPECT_EQ(save->getRoleDataByID("1002")->getStar(), 2);
    // 12 - 11 leaves 1: both amounts were taken from the same item.
    EXPECT_EQ(loose(201), 1);
}

TEST_F(StarUp, TheTopStarShowsNoNextSkillValues)
{
    setHero("1002", 5, 6);
    HeroUpStarLayer* screen = open("1002");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(textIn(screen->getRootWidget(), "lay_skill_1", "txt_hurt_num_right"), "--");
    EXPECT_FALSE(screen->getRootWidget()->seekWidgetByName("btn_upStar")->isVisible());
    EXPECT_FALSE(screen->getRootWidget()->seekWidgetByName("lay_material_1")->isVisible());
}

TEST_F(StarUp, LargeAmountsTakeTheirUnitWords)
{
    const std::string wan = herotest::tr("万");
    const std::string yi = herotest::tr("亿");
    // The rows sit on the limits: exactly 1000000 is still written out and exactly 100000000 still
    // counts in 万. Fractions are dropped, so 150000000 / 100000000 = 1.5 shows as 1 with 亿.
    const struct {
        long long n;
        std::string shown;
    } cases[] = {{1000000, "1000000"}, {2500000, "250" + wan}, {100000000, "10000" + wan}, {150000000, "1" + yi}, {50, "50"}};
    for (const auto& c : cases) {
        EXPECT_EQ(getItemNumberStrByNum(c.n), c.shown) << c.n;
    }
}

} // namespace
