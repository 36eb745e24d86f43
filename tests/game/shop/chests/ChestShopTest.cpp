/*
 * Drives the chest shop from its tabs and price buttons to the result screens and compares the
 * screens with what the save holds afterwards. A purchase runs through several steps: the chest
 * and the currency are checked, a result screen is opened, then the price, the counts and the
 * pieces are saved, and a failure at one of them must leave the shop as it was. To reach the later
 * steps the tests break the chest data, the screen's creator or the database on purpose. Some
 * purchases call the card's handler directly, others go through real touches.
 */
#include "ChestFixture.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/shop/chests/ChestResultView.h"
#include "game/shop/chests/VZChestOneTimePresenter.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/shop/chests/VZChestTenTimePresenter.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "game/shop/chests/VZChestRewardItemView.h"
#include "tests/support/TappedAsSeen.h"

using shoptest::ChestTest;
using shoptest::tr;
using qvtest::ScriptedRandom;

namespace {

class ChestShop : public ChestTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use shop without
    // checking it for null.
    void SetUp() override
    {
        ChestTest::SetUp();
        shop = openShop();
        ASSERT_NE(nullptr, shop);
    }
    // Sends a press and a release to the node's centre through the dispatcher, so the touch can
    // also be taken by something else or ignored by a disabled button, which a direct call of the
    // handler would hide.
    static void tap(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Point at = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    // ASSERT_EQ needs a function that returns void, and it leaves only exec: the calling test goes
    // on after a failed statement.
    void exec(const std::string& sql) const
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), sql.c_str(), nullptr, nullptr, nullptr)) << sql;
    }
    // Counts units, not rows, since several pieces of one id share a row's num. The sum over an
    // empty table is NULL in SQL, and coalesce turns it into 0.
    int backpackUnits() const { return std::atoi(saved("select coalesce(sum(num), 0) from backpack").c_str()); }

    NewChestView* shop = nullptr;
};

} // namespace

// Position i of a tab is the chest of star i + 1, while the table mixes both kinds. Diamond
// position 2 is row 2 * 2 + 1 = 5 with the chest id 6, and position 4 is row 9 with the id 10.
TEST_F(ChestShop, EachTabShowsItsFiveChestsInTableOrder)
{
    const struct {
        int list;
        unsigned int index;
        int chestId;
        const char* price;
        bool badge;
    } cases[] = {
        {NewChestView::kCoinList, 0, 1, "2000", false},
        {NewChestView::kDiamondList, 2, 6, "150", true}, // row 5: the 3-star diamond chest
        {NewChestView::kDiamondList, 4, 10, "300", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chestId);
        NewChestViewItem* item = card(shop, c.list, c.index);
        ASSERT_NE(nullptr, item);
        ASSERT_NE(nullptr, item->getChestData());
        EXPECT_EQ(c.chestId, item->getChestData()->getID());
        const std::string stars = std::to_string(c.index + 1);
        EXPECT_EQ(tr(stars + "星战备宝箱"), item->getLabTitle()->getString());
        EXPECT_EQ(stars, item->getLabStar()->getString());
        EXPECT_EQ(c.price, item->getLabOnePrice()->getString());
        EXPECT_EQ(tr(item->getChestData()->getDes()), item->getLabDes()->getString());
        EXPECT_EQ(c.badge, item->getBadge()->isVisible());
    }
    EXPECT_EQ(5u, shop->getList(NewChestView::kCoinList)->getGridView()->getArrayGridItems()->count());
    EXPECT_NE(nullptr, shop->getChildByName("Chest")) << "the rewarded-video button of the chest shop";
}

TEST_F(ChestShop, PressingTheSelectedTabChangesNothingAndTheOtherTabSwitchesTheLists)
{
    engine::ControlButton* coins = shop->getTab(NewChestViewItem::kCoinTab);
    engine::ControlButton* diamonds = shop->getTab(NewChestViewItem::kDiamondTab);
    EXPECT_FALSE(coins->isEnabled()) << "the coin tab starts selected";
    EXPECT_EQ(0, shop->getSelectedTab());
    EXPECT_TRUE(shop->getList(NewChestView::kCoinList)->isVisible());
    EXPECT_FALSE(shop->getList(NewChestView::kDiamondList)->isVisible());

    tap(diamonds);
    EXPECT_EQ(NewChestViewItem::kDiamondTab, shop->getSelectedTab());
    EXPECT_FALSE(diamonds->isEnabled());
    EXPECT_TRUE(coins->isEnabled());
    EXPECT_FALSE(shop->getList(NewChestView::kCoinList)->isVisible());
    EXPECT_TRUE(shop->getList(NewChestView::kDiamondList)->isVisible());

    // The selected tab is disabled, so a tap would not reach the handler. The direct call shows
    // that the handler itself also leaves the selection alone.
    shop->onTab(diamonds, engine::ControlEventTouchUpInside);
    EXPECT_EQ(NewChestViewItem::kDiamondTab, shop->getSelectedTab());
    EXPECT_TRUE(shop->getList(NewChestView::kDiamondList)->isVisible());

    tap(coins);
    EXPECT_EQ(NewChestViewItem::kCoinTab, shop->getSelectedTab());
    EXPECT_TRUE(shop->getList(NewChestView::kCoinList)->isVisible());
    EXPECT_FALSE(shop->getList(NewChestView::kDiamondList)->isVisible());
}

TEST_F(ChestShop, TenCoinDrawsArePaidCountedAndDrawnOnTheTenDrawScreen)
{
    setCurrency(1, 50000);
    startChestTask();
    // This form of push takes a value and a repeat count, unlike the braced list elsewhere: twenty
    // zeros, two for each draw.
    ScriptedRandom::push(0, 20); // ten times quality 1 and the first piece of the pool
    card(shop, NewChestView::kCoinList, 0)->onBuyTen(nullptr, engine::ControlEventTouchUpInside);
    auto* result = screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(32000, currency(1));
    // One purchase moves the daily task by one step, whereas the achievement on the next line
    // counts the ten pieces.
    EXPECT_EQ("5,1,0", chestTask());
    EXPECT_EQ(10, achievementCount(7));
    EXPECT_EQ(10, backpack(1101));
    EXPECT_EQ(10u, result->getPresenter()->getArrayEquips()->count());
    EXPECT_EQ("18000", result->getLabPrice()->getString());
    EXPECT_FALSE(result->getBadge()->isVisible());
    EXPECT_FALSE(shop->getParent()->isVisible()) << "the result screen hides the shop";
}

TEST_F(ChestShop, OneDiamondDrawOpensTheOneDrawScreen)
{
    setCurrency(2, 100);
    // With the totals 0, 50, 85, 97, 100 a draw of 90 gives quality 4, whose first piece is 3104.
    ScriptedRandom::push({90, 0});
    card(shop, NewChestView::kDiamondList, 0)->onBuyOne(nullptr, engine::ControlEventTouchUpInside);
    auto* result = screen<VZChestOneTimeView>(VZChestOneTimeView::kUiId);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(50, currency(2));
    EXPECT_EQ(1, achievementCount(8));
    EXPECT_EQ(1, backpack(3104));
    EXPECT_TRUE(result->getBadge()->isVisible());
}

// The three refusals share one card and one balance, so the final checks cover them together. The
// 10000 coins pay for one draw at 2000 but not for ten at 18000.
TEST_F(ChestShop, NothingIsPaidWhenTheChestCannotOpenTheCurrencyIsShortOrTheResultScreenDoesNotOpen)
{
    setCurrency(1, 10000);
    NewChestViewItem* item = card(shop, NewChestView::kCoinList, 0);

    item->getChestData()->setProbability({0, 0, 0});
    item->onBuyOne(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestOneTimeView::kUiId));
    EXPECT_EQ(std::vector<std::string>{tr("宝箱暂时无法开启")}, reminds());

    // The weights must be valid again, otherwise the next refusals would come from the chest and
    // not from the cause under test.
    item->getChestData()->setProbability({60, 30, 10});
    item->onBuyTen(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestTenTimeView::kUiId)) << "18000 coins are short";

    // Without a creator the id opens with no result screen inside. The chest and the balance are
    // fine at this point, so only the missing screen can stop the purchase.
    UIIdTable::setCreator(VZChestOneTimeView::kUiId, nullptr);
    item->onBuyOne(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestOneTimeView::kUiId))
        << "the placeholder is closed again";
    EXPECT_EQ(10000, currency(1));
    EXPECT_EQ(0, achievementCount(7));
}

TEST_F(ChestShop, APriceTheSaveCannotKeepDrawsNothingAndClosesTheResultAgain)
{
    setCurrency(1, 10000);
    // SQLite then rejects writes but still answers queries, so the checks before the payment pass
    // and the payment itself fails.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr));
    ScriptedRandom::push({0, 0});
    card(shop, NewChestView::kCoinList, 0)->onBuyOne(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestOneTimeView::kUiId));
    // The amount held by the save object must be back at its old value too, or the player would
    // see a price taken that was never stored.
    EXPECT_EQ(10000, save->getVirNumber(1));
    EXPECT_EQ(2u, ScriptedRandom::remaining()) << "nothing was drawn";
}

// The price, the counts and the pieces of a draw are one transaction: when the save does not keep
// a piece (or the task count), a tapped price button takes nothing, opens no result and the player
// is told; the same holds for the result screen's buy-again button, whose old cards stay hidden.
TEST_F(ChestShop, ADrawTheSaveDoesNotKeepTakesNoPriceAndShowsNoPiece)
{
    const struct {
        const char* name;
        int tab;
        bool ten;
        int currency;
        long long held;
        long long price;
        const char* failing;
        const char* when;
    } cases[] = {
        {"one coin draw, the piece refused", NewChestViewItem::kCoinTab, false, 1, 50000, 2000, "backpack", ""},
        {"ten coin draws, the piece refused", NewChestViewItem::kCoinTab, true, 1, 50000, 18000, "backpack", ""},
        {"one diamond draw, the price refused", NewChestViewItem::kDiamondTab, false, 2, 1000, 50, "virtualitem",
         "WHEN NEW.itemid = '2'"},
        {"ten diamond draws, the piece refused", NewChestViewItem::kDiamondTab, true, 2, 1000, 450, "backpack", ""},
    };
    // The trigger makes SQLite reject writes to one table while the others still accept them.
    // ABORT undoes only the failing statement and leaves the transaction open, so anything written
    // earlier in it, such as the price, disappears only if the save rolls back.
    auto fail = [this](const char* table, const char* when) {
        // Storing a piece can add a row or raise the number of an existing one, so both kinds of
        // write have to fail.
        for (const char* kind : {"INSERT", "UPDATE"}) {
            exec(std::string("CREATE TRIGGER fail_") + kind + " BEFORE " + kind + " ON " + table + " " + when +
                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        }
    };
    // The trigger names are fixed, so repair must run before fail is called again, or creating
    // them would fail.
    auto repair = [this] {
        exec("DROP TRIGGER fail_INSERT");
        exec("DROP TRIGGER fail_UPDATE");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int units = backpackUnits();
        // The backpack is compared twice, as units in the database and as entries held in memory,
        // because undoing one does not undo the other.
        const unsigned int rows = save->getBackPackData()->getDicPackItems()->count();
        setCurrency(c.currency, c.held);
        startChestTask();
        // chestTask() reads the database, so the fresh "5,0,0" has to be stored before a refused
        // purchase can be shown to leave it alone.
        ASSERT_TRUE(save->saveTaskData());
        // The cases share one save and their counts add up, so each compares with its own starting
        // value. The second coin case starts from the draw that the first one kept.
        const int achievements = achievementCount(c.currency == 1 ? 7 : 8);
        const int resultId = c.ten ? VZChestTenTimeView::kUiId : VZChestOneTimeView::kUiId;
        const int list = c.tab == NewChestViewItem::kCoinTab ? NewChestView::kCoinList : NewChestView::kDiamondList;
        // The tab of a case may already be selected and therefore disabled, in which case there is
        // nothing to tap.
        ASSERT_TRUE(qvtest::tappedAsSeen(shop->getTab(c.tab)) || !shop->getTab(c.tab)->isEnabled());
        NewChestViewItem* item = card(shop, list, 0);
        engine::ControlButton* price = c.ten ? item->getBtnTen() : item->getBtnOne();
        // Empties the message list, so the exact comparison below sees only what this purchase
        // reports.
        reminds();
        fail(c.failing, c.when);
        // Twenty-one zeros cover the longest case: ten diamond draws of quality 2 take twenty
        // numbers and the guarantee's exchange takes one. Shorter cases leave some over, which is
        // why the queue is cleared before it is filled again.
        ScriptedRandom::push(0, 21);
        ASSERT_TRUE(qvtest::tappedAsSeen(price));
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(resultId));
        EXPECT_TRUE(shop->getParent()->isVisible()) << "the shop shows again";
        EXPECT_EQ(c.held, currency(c.currency));
        EXPECT_EQ(static_cast<double>(c.held), save->getVirNumber(c.currency));
        EXPECT_EQ(units, backpackUnits());
        EXPECT_EQ(rows, save->getBackPackData()->getDicPackItems()->count());
        EXPECT_EQ("5,0,0", chestTask());
        EXPECT_EQ(achievements, achievementCount(c.currency == 1 ? 7 : 8));
        EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());

        repair();
        ScriptedRandom::clear();
        ScriptedRandom::push(0, 21);
        // The same button must work once the table accepts writes, which shows that the refused
        // purchase left no lock or open transaction behind.
        ASSERT_TRUE(qvtest::tappedAsSeen(price));
        ASSERT_TRUE(UIManager::shareManager()->hasUIObject(resultId)) << "the main path still draws";
        EXPECT_EQ(c.held - c.price, currency(c.currency));
        const int draws = c.ten ? 10 : 1;
        EXPECT_EQ(units + draws, backpackUnits());
        EXPECT_EQ("5,1,0", chestTask());
        EXPECT_EQ(achievements + draws, achievementCount(c.currency == 1 ? 7 : 8));
        // Lets the cards pop in fully, so a scale of 0 further down can only come from the refused
        // purchase.
        frames(40);

        ChestResultView* result = screen<ChestResultView>(resultId);
        ASSERT_NE(nullptr, result);
        reminds();
        fail(c.failing, c.when);
        ScriptedRandom::clear();
        ScriptedRandom::push(0, 21);
        // The balance still covers this second price in every case, the tightest being 1000 - 450
        // = 550 against 450, so the refusal comes from the save and not from a lack of currency.
        ASSERT_TRUE(qvtest::tappedAsSeen(result->getBtnBuyAgain()));
        EXPECT_EQ(c.held - c.price, currency(c.currency));
        EXPECT_EQ(units + draws, backpackUnits());
        EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());
        EXPECT_EQ(achievements + draws, achievementCount(c.currency == 1 ? 7 : 8));
        if (c.ten) {
            auto* ten = static_cast<VZChestTenTimeView*>(result);
            EXPECT_EQ(0u, ten->getPresenter()->getArrayEquips()->count());
            for (engine::Ref* cell : *ten->getGridView()->getArrayGridItems()) {
                EXPECT_EQ(0, static_cast<engine::Node*>(cell)->getScale()) << "no card shows a piece";
            }
        } else {
            // A refused price draws nothing, so the old card keeps the piece of the kept draw.
            const bool priceRefused = *c.when != '\0';
            EXPECT_EQ(priceRefused ? 1 : 0, static_cast<VZChestOneTimeView*>(result)->getRewardItem()->getScale())
                << "no new card shows";
        }
        repair();
        // The result screen hides the shop, so it has to go before the next case can tap a tab or
        // a price button.
        UIManager::shareManager()->removeUIByID(resultId);
    }
}

TEST_F(ChestShop, ACardWithoutAChestRowKeepsItsFirstLookAndBuysNothing)
{
    NewChestViewItem* item = NewChestViewItem::create();
    // Position 5 lies past the five chests of a tab, as positions run from 0 to 4, so the card
    // finds no row and keeps the texts it was created with.
    item->updataInfo(NewChestViewItem::kDiamondTab, 5);
    EXPECT_EQ(nullptr, item->getChestData());
    EXPECT_EQ("", item->getLabStar()->getString());
    EXPECT_EQ(tr("宝箱描述"), item->getLabDes()->getString());
    setCurrency(2, 1000);
    // The 1000 diamonds rule out a lack of currency as the reason why nothing opens.
    item->onBuyOne(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestOneTimeView::kUiId));
    EXPECT_EQ(1000, currency(2));
}

// No frame runs and nothing is refreshed by hand, so the labels must react to the change itself.
// Large amounts are shortened to units of ten thousand: 2500000 / 10000 = 250.
TEST_F(ChestShop, TheCurrencyLabelsFollowEveryChange)
{
    setCurrency(1, 1234);
    setCurrency(2, 2500000);
    EXPECT_EQ("1234", shop->getLabCoins()->getString());
    EXPECT_EQ("250" + tr("万"), shop->getLabDiamonds()->getString());
}

TEST_F(ChestShop, TheCloseButtonClosesTheShopAndTheShopTakesEveryTouch)
{
    bool below = false;
    struct Probe : engine::TouchDelegate {
        bool* seen;
        // The single = is an assignment: it records that the touch arrived and also claims it by
        // returning true.
        bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override { return *seen = true; }
    } probe;
    probe.seen = &below;
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&probe, 2, true);
    // The label is not a button, so a touch on it reaches the probe unless the shop itself takes
    // it.
    tap(shop->getLabCoins());
    EXPECT_FALSE(below);
    tap(shop->getBtnClose());
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(NewChestView::kUiId));
    // The probe lives on the stack and was registered by address, so it must be removed before the
    // test returns. The checks above are EXPECT and not ASSERT, so a failure cannot skip this
    // line.
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(&probe);
}
