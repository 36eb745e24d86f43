/*
 * Drives the lucky wheel screen from outside, with schedule texts, scripted random numbers,
 * simulated touches and stepped frames, and checks what it shows, charges and grants. A test gives
 * the hub a wheel text, opens the screen through UIManager, sets the diamond balance and pushes
 * numbers before tapping "start". The spin settles price and prize at once; the pointer's turn,
 * its blinking and the prize box follow over later frames. The random script, the hub's text and
 * the save are shared state, so they must be ready before the tap. The last test checks the item
 * info view alone, without the shop fixture.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/app/HookConnections.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/LotteryData.h"
#include "game/data/tables/LotteryDataManager.h"
#include "game/shop/chests/LotteryCell.h"
#include "game/shop/chests/LotteryLayer.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/views/LotteryInfoView.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TappedAsSeen.h"

using qvtest::ScriptedRandom;
using shoptest::ShopTest;
using shoptest::tr;

namespace {

// Twelve cells, cell i at 30 x i degrees: common 0, 1, 3, 5, 8; rare 2, 6, 9; special 4, 7, 10, 11.
const char* const kWheel = "1/12/2026-31/12/2026;1,0,1,0,5000;1,0,101,0,3;2,1,2,0,50;1,0,3101,0,1;3,1,204,0,5;"
                           "1,0,1,0,10000;2,0,301,0,1;3,1,3305,0,1;1,0,101,0,5;2,0,2,0,100;3,1,203,0,5;3,1,2,0,500";

// Touches go through the engine's dispatcher and not straight to the layer's handlers, so disabled
// buttons and blocked screens behave here as they do for a player. The helpers that take a widget
// name need `wheel` to be set and the name to exist in its layout.
class LuckyWheel : public ShopTest {
protected:
    // The hooks are connected after the base fixture is up and before a screen opens. The script
    // is static and outlives a test, so it is emptied here as well as in TearDown.
    void SetUp() override
    {
        ShopTest::SetUp();
        HookConnections::connectUI();
        HookConnections::connectShop();
        ScriptedRandom::clear();
    }
    // Some tests leave numbers undrawn on purpose, such as a refused spin; they must not reach the
    // next test.
    void TearDown() override
    {
        ScriptedRandom::clear();
        ShopTest::TearDown();
    }
    LotteryLayer* open(const std::string& text)
    {
        // The text has to be in the hub before the screen is shown, because the layer builds its
        // cells while opening. A later change of text needs a reopened screen, which is why the
        // looping tests remove the screen at the end of each case.
        hub->setLotterytData(text);
        UIManager::shareManager()->showUIById(LotteryLayer::kUiId, nullptr);
        return screenOf<LotteryLayer>(UIManager::shareManager()->getUIObject(LotteryLayer::kUiId));
    }
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    // Takes the middle in the node's own coordinates and converts it to world space, the space the
    // dispatcher is given touches in, so it holds for nested and moved nodes.
    static engine::Point centre(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // Press and release use the same touch id, 1, so the dispatcher can pair them. They are
    // separate because the tests need to look at the state while the finger is still down.
    void press(const char* name) { touches()->touchBegan(1, centre(wheel->getMainLayout()->getChildByName(name))); }
    void release(const char* name) { touches()->touchEnded(1, centre(wheel->getMainLayout()->getChildByName(name))); }
    void tap(const char* name)
    {
        press(name);
        release(name);
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // One frame is a UIManager tick and then an engine step. The frame counts expected by
            // the pointer test rest on doing both exactly once per turn of the loop.
            UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
    }
    // Neither the index nor the type is checked, so a test should first know that the wheel was
    // built with enough cells.
    LotteryCell* cell(unsigned int index) { return static_cast<LotteryCell*>(wheel->getCells()->objectAtIndex(index)); }
    std::string text(const char* name)
    {
        // A widget that is absent or is not a label gives "missing", so the comparison fails with
        // a readable value instead of crashing.
        auto* label = dynamic_cast<engine::ui::Label*>(wheel->getMainLayout()->getChildByName(name));
        return label ? label->getStringValue() : "missing";
    }
    // Refused spins take nothing and start nothing; the player is told.
    void expectRefused(long long diamonds, const std::string& told)
    {
        // The capture must begin before the tap and be collected right after it, since googletest
        // allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        tap("start");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, log.find("the wheel cannot spin")) << log;
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_EQ(diamonds, currency(2));
        // The whole list is compared, so a second message fails the check as much as a wrong one.
        EXPECT_EQ(std::vector<std::string>{told}, reminds());
    }

    // A borrowed pointer, set anew from open(). Once its screen has been removed it must not be
    // used until the next open().
    LotteryLayer* wheel = nullptr;
};

} // namespace

// In a text cell the first field is the tier, the third the item and the last the count. Cell 2,
// "2,1,2,0,50", must therefore show tier 2, item 2 and "50".
TEST_F(LuckyWheel, TheWheelShowsThePeriodAndOneCellPerTextCell)
{
    wheel = open(kWheel);
    ASSERT_NE(nullptr, wheel);
    EXPECT_EQ("1/12/2026", text("text_time_1"));
    EXPECT_EQ("31/12/2026", text("text_time_2"));
    EXPECT_EQ(tr("幸运转盘"), text("txt_name"));
    EXPECT_EQ(tr("帮助"), text("text_guize"));
    ASSERT_EQ(12u, wheel->getCells()->count());
    EXPECT_TRUE(wheel->canSpin());
    const struct {
        unsigned int index;
        int type;
        int id;
        // A count of 1 is shown as a single space: cell 3 holds one of item 3101 and its label
        // reads " ", not "1".
        const char* count;
    } cases[] = {{2, 2, 2, "50"}, {3, 1, 3101, " "}, {4, 3, 204, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        LotteryCell* shown = cell(c.index);
        EXPECT_EQ(c.type, shown->getType());
        EXPECT_EQ(c.id, shown->getID());
        auto* count = dynamic_cast<engine::ui::Label*>(shown->getLayer()->getWidgetByName("Label_6"));
        ASSERT_NE(nullptr, count);
        EXPECT_EQ(c.count, count->getStringValue());
        // Widget names count from 1 while cells count from 0, so cell 2 belongs to "k03". The cell
        // itself sits 30 to the right of and 20 above that widget's position.
        const std::string name = "k0" + std::to_string(c.index + 1);
        const engine::Point widget = wheel->getMainLayout()->getChildByName(name)->getPosition();
        EXPECT_EQ(widget + engine::Point(30, 20), shown->getPosition());
    }
    auto* icon = dynamic_cast<engine::ui::ImageView*>(cell(0)->getLayer()->getWidgetByName("daoju"));
    EXPECT_EQ("item_coin.png", icon->getTextureFile()) << "the wheel's sheet holds the coin icon";
    EXPECT_EQ(std::to_string(static_cast<long long>(currency(2))), text("LAB_money"));
    ASSERT_NE(nullptr, wheel->getVideoButton());
    EXPECT_EQ("Lucky", wheel->getVideoButton()->getName());
}

// The first number is taken modulo 100: the cases put 0 and 4 in the special tier, 5 and 29 in the
// rare one and 30 in the common one. Then one index is drawn per tier, in the order common, rare,
// special, until the chosen tier has its own. Thus 105, 3, 2 gives r 5, skips common index 3 and
// takes rare index 2, which is cell 9.
TEST_F(LuckyWheel, TheDrawnNumberPicksTheTierAndTheCellWithinIt)
{
    const struct {
        std::vector<long> drawn;
        int target;
    } cases[] = {
        {{30, 1}, 1},          // r 30: common, c picks the second common cell
        {{129, 0, 0}, 2},      // r 29: rare
        {{105, 3, 2}, 9},      // r 5: rare, the third rare cell
        {{4, 0, 0, 3}, 11},    // r 4: special, the fourth special cell
        {{100, 4, 1, 0}, 4},   // r 0: special, the common and the rare index drawn first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        wheel = open(kWheel);
        for (long value : c.drawn) {
            ScriptedRandom::push({value});
        }
        wheel->RestRandomLottery();
        EXPECT_EQ(c.target, wheel->getTarget());
        // Nothing may be left over: a common result uses two numbers, a rare one three and a
        // special one four. An extra or missing draw would shift the numbers of the next spin.
        EXPECT_EQ(0u, ScriptedRandom::remaining());
        // The marker is turned to the target straight away, at 30 degrees a cell: cell 9 gives
        // 270.
        EXPECT_EQ(c.target * 30.0f, wheel->getResultMarker()->getRotation());
        UIManager::shareManager()->removeUIByID(LotteryLayer::kUiId);
    }
}

TEST_F(LuckyWheel, ASpinStartsOnReleaseAndPaysThenGrantsBeforeThePointerMoves)
{
    wheel = open(kWheel);
    save->setVirNumber(2, 100, true);
    ScriptedRandom::push({29, 0, 0}); // the rare, highlighted cell 2: 50 diamonds
    press("start");
    EXPECT_FALSE(wheel->isSpinning()) << "nothing happens while the finger is down";
    EXPECT_EQ(100, currency(2));
    release("start");
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(140, currency(2)) << "10 paid, 50 won";
    EXPECT_EQ("140", text("LAB_money"));
    // The balance is already final while the pointer still stands on cell 0, so the prize doesn't
    // depend on the animation finishing.
    EXPECT_EQ(0, wheel->getStep());
    EXPECT_FALSE(wheel->getMainLayout()->getChildByName("start")->isTouchEnabled());

    // These numbers would land on cell 0, 5000 coins. A second spin would therefore leave 130
    // diamonds, so an unchanged 140 shows that none was paid for.
    ScriptedRandom::push({30, 0});
    tap("start");
    EXPECT_EQ(140, currency(2)) << "the disabled start button takes no second spin";
}

// The draws land on cell 8 (five of item 101), cell 0 (5000 coins) and cell 6 (one of item 301).
// Item 1 is the coin currency, so it must raise the balance and leave the backpack alone, while
// the others do the reverse.
TEST_F(LuckyWheel, ItemPrizesGoToTheBackpackAndCoinsToTheSave)
{
    const struct {
        std::vector<long> drawn;
        int item;
        int count;
    } cases[] = {{{30, 4}, 101, 5}, {{30, 0}, 1, 5000}, {{129, 0, 1}, 301, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        wheel = open(kWheel);
        // Exactly the price of one spin, so the balance must end at 0; none of these prizes pays
        // diamonds back.
        save->setVirNumber(2, 10, true);
        const long long coins = currency(1);
        const int items = backpack(c.item);
        for (long value : c.drawn) {
            ScriptedRandom::push({value});
        }
        tap("start");
        EXPECT_EQ(0, currency(2));
        EXPECT_EQ(c.item == 1 ? coins + c.count : coins, currency(1));
        EXPECT_EQ(c.item == 1 ? items : items + c.count, backpack(c.item));
        UIManager::shareManager()->removeUIByID(LotteryLayer::kUiId);
    }
}

TEST_F(LuckyWheel, ThePointerStepsEveryFrameThenEveryTenthOfASecondAndStopsOnThePrize)
{
    wheel = open(kWheel);
    save->setVirNumber(2, 10, true);
    ScriptedRandom::push({129, 0, 2}); // rare cell 9
    tap("start");
    engine::ui::Widget* pointer = wheel->getMainLayout()->getChildByName("baise");
    std::vector<int> stepFrames;
    int frame = 0;
    int last = wheel->getStep();
    // The limit of 200 frames turns a pointer that never stops into a failed assertion instead of
    // an endless loop.
    while (wheel->isRunning() && frame < 200) {
        frames(1);
        ++frame;
        if (wheel->getStep() != last) {
            stepFrames.push_back(frame);
            last = wheel->getStep();
        }
    }
    ASSERT_FALSE(wheel->isRunning());
    EXPECT_EQ(9, wheel->getStep());
    // The rotation adds up and isn't wrapped at a full turn: 57 steps make 1710 degrees, although
    // the step is back in the range of the twelve cells at 9.
    EXPECT_EQ(stepFrames.size() * 30.0f, pointer->getRotation());
    // One cell every frame until a frame passes 1.5 s (46 frames), then one every 0.1 s (3 frames):
    // 46 fast steps end on cell 10, eleven slow ones go on round to cell 9.
    ASSERT_EQ(57u, stepFrames.size());
    for (int i = 1; i <= 46; ++i) {
        ASSERT_EQ(i, stepFrames[i - 1]);
    }
    // Starts at the first slow step, whose distance is measured from the last fast one at frame
    // 46. Eleven steps of 3 frames add 33, which gives the 79 frames expected below.
    for (size_t i = 46; i < stepFrames.size(); ++i) {
        EXPECT_EQ(3, stepFrames[i] - stepFrames[i - 1]);
    }
    EXPECT_EQ(79, frame);
    EXPECT_TRUE(wheel->getMainLayout()->getChildByName("start")->isTouchEnabled());

    // The box must be absent after 46 frames and there after the 47th, which pins the end of the
    // blinking to a single frame. Changing the frame length or the blink time moves both numbers.
    frames(46);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(CommonMessageBoxLayer::kUiId)) << "the pointer blinks 1.6 s";
    EXPECT_FALSE(wheel->getResultMarker()->isVisible());
    frames(1);
    EXPECT_TRUE(wheel->getResultMarker()->isVisible());
    EXPECT_EQ(engine::Point(pointer->getPosition()), wheel->getResultMarker()->getPosition());
    EXPECT_EQ(255, pointer->getOpacity());
    auto* box = screenOf<CommonMessageBoxLayer>(UIManager::shareManager()->getUIObject(CommonMessageBoxLayer::kUiId));
    ASSERT_NE(nullptr, box);
    auto* count = dynamic_cast<engine::ui::Label*>(box->getRootWidget()->seekWidgetByName("txt_num"));
    ASSERT_NE(nullptr, count);
    // Cell 9 holds 100 of item 2, so the box must show the prize of the drawn cell.
    EXPECT_EQ("x100", count->getStringValue());
}

// The numbers pick cell 2, so the balance goes from 10 to 0 and then to 50 at the tap. Closing the
// screen afterwards must not undo that.
TEST_F(LuckyWheel, ClosingDuringASpinKeepsThePrizeAndOpensNoBox)
{
    wheel = open(kWheel);
    save->setVirNumber(2, 10, true);
    ScriptedRandom::push({29, 0, 0});
    tap("start");
    frames(10);
    tap("Button_close");
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(LotteryLayer::kUiId));
    // Long enough for the whole spin had it gone on: 46 fast frames to cell 10, four slow steps of
    // 3 frames to cell 2 and 47 frames of blinking make 105.
    frames(200);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(CommonMessageBoxLayer::kUiId));
    EXPECT_EQ(50, currency(2));
}

TEST_F(LuckyWheel, ASpinWhosePriceTheSaveCannotKeepGrantsNothingAndStops)
{
    wheel = open(kWheel);
    save->setVirNumber(2, 100, true);
    // With query_only on, SQLite refuses writes but still answers reads, so the saved balance can
    // be checked afterwards. The balance has to be set before this line.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr));
    // Watching starts after the balance is set up, so that the count covers the spin alone.
    const std::vector<std::string>& changes = watch("EVENT_VIRTUAL_UPDATE");
    ScriptedRandom::push({30, 0}); // 5000 coins
    tap("start");
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_FALSE(wheel->isRunning());
    EXPECT_EQ(100, save->getVirNumber(2));
    EXPECT_EQ(1u, changes.size()) << "the failed spending only: no coins were granted";
    EXPECT_TRUE(wheel->getMainLayout()->getChildByName("start")->isTouchEnabled());
}

// The price and the prize are one transaction: when the save keeps either not, the spin takes
// nothing, grants nothing, never turns and opens no prize box, and the player is told.
TEST_F(LuckyWheel, ASpinWhosePrizeOrPriceTheSaveRefusesTakesAndShowsNothing)
{
    const struct {
        const char* name;
        std::vector<long> drawn;
        int item;
        int count;
        // SQL for a trigger that makes one kind of write fail and leaves the others working, so
        // each half of the transaction can fail by itself. The backpack trigger fires on inserts
        // only, so its case relies on the grant adding a new row for item 101.
        const char* fault;
    } cases[] = {
        {"an item prize the backpack refuses", {30, 4}, 101, 5,
         "CREATE TRIGGER f BEFORE INSERT ON backpack BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"a coin prize the save refuses", {30, 0}, 1, 5000,
         "CREATE TRIGGER f BEFORE UPDATE ON virtualitem WHEN NEW.itemid = '1' BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"the price the save refuses", {30, 0}, 1, 5000,
         "CREATE TRIGGER f BEFORE UPDATE ON virtualitem WHEN NEW.itemid = '2' BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wheel = open(kWheel);
        save->setVirNumber(2, 100, true);
        const long long coins = currency(1);
        const int items = backpack(c.item);
        engine::ui::Widget* start = wheel->getMainLayout()->getChildByName("start");
        // Throws away messages gathered so far, since the cases share one fixture and the check
        // below expects exactly one.
        reminds();
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), c.fault, nullptr, nullptr, nullptr));
        for (long value : c.drawn) {
            ScriptedRandom::push({value});
        }
        ASSERT_TRUE(qvtest::tappedAsSeen(start));
        EXPECT_FALSE(wheel->isSpinning());
        EXPECT_EQ(100, currency(2));
        // The balance is checked in the running game, in the save and on the label, because a
        // rollback that missed one of them would leave them disagreeing.
        EXPECT_EQ(100, save->getVirNumber(2));
        EXPECT_EQ("100", text("LAB_money"));
        EXPECT_EQ(coins, currency(1));
        EXPECT_EQ(static_cast<double>(coins), save->getVirNumber(1));
        EXPECT_EQ(items, backpack(c.item));
        EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());
        EXPECT_TRUE(start->isTouchEnabled());
        // Longer than a full spin with its blinking, so a prize box that was merely delayed would
        // have appeared by now.
        frames(200);
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(CommonMessageBoxLayer::kUiId)) << "no prize is shown";

        // The trigger has to go before the retry, and also because the next case creates one under
        // the same name.
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "DROP TRIGGER f", nullptr, nullptr, nullptr));
        // The same numbers again, so the retry aims at the prize that was just refused and shows
        // that the failure left the wheel usable.
        for (long value : c.drawn) {
            ScriptedRandom::push({value});
        }
        ASSERT_TRUE(qvtest::tappedAsSeen(start));
        EXPECT_EQ(90, currency(2)) << "the main path still spins";
        EXPECT_EQ(c.item == 1 ? coins + c.count : coins, currency(1));
        EXPECT_EQ(c.item == 1 ? items : items + c.count, backpack(c.item));
        UIManager::shareManager()->removeUIByID(LotteryLayer::kUiId);
        // The next case checks that no prize box exists, so one left by this retry would spoil it.
        UIManager::shareManager()->removeUIByID(CommonMessageBoxLayer::kUiId);
    }
}

// Nine diamonds are one short of the price. Both scripted numbers must still be there afterwards:
// the balance is checked before anything is drawn.
TEST_F(LuckyWheel, WithoutTenDiamondsTheSpinIsOfferedCurrencyAndNothingIsSpent)
{
    wheel = open(kWheel);
    save->setVirNumber(2, 9, true);
    ScriptedRandom::push({30, 0});
    tap("start");
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(9, currency(2));
    EXPECT_EQ(2u, ScriptedRandom::remaining());
    EXPECT_EQ(std::vector<std::string>{tr("钻石不足!")}, reminds());
}

// A single bad cell discards the whole ring and not just itself, hence the zero counts. A ring
// without a special cell is different: its three cells are built and shown, but it can't spin,
// because a draw could choose a tier that has nothing to give.
TEST_F(LuckyWheel, AWheelTextThatGivesNoWheelOpensTheScreenButRefusesToSpin)
{
    const struct {
        const char* name;
        std::string text;
        unsigned int cells;
    } cases[] = {
        {"the empty text of a day without a schedule row", "", 0},
        {"a period without cells", "1/12/2026-31/12/2026", 0},
        {"no special cell", "1/12/2026-31/12/2026;1,0,1,0,5;2,0,2,0,5;1,0,101,0,1", 3},
        {"a cell of three fields", "1/12/2026-31/12/2026;1,0,1,0,5;2,0,2;3,0,101,0,1", 0},
        {"an item the catalogue lacks", "1/12/2026-31/12/2026;1,0,1,0,5;2,0,99999,0,5;3,0,101,0,1", 0},
        {"a count of 0", "1/12/2026-31/12/2026;1,0,1,0,5;2,0,2,0,0;3,0,101,0,1", 0},
        {"more cells than the ring", std::string(kWheel) + ";1,0,1,0,5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wheel = open(c.text);
        ASSERT_NE(nullptr, wheel);
        // Ten times the price, so the refusal can't come from the balance.
        save->setVirNumber(2, 100, true);
        EXPECT_EQ(c.cells, wheel->getCells()->count());
        EXPECT_FALSE(wheel->canSpin());
        expectRefused(100, tr("幸运转盘暂未开放"));
        UIManager::shareManager()->removeUIByID(LotteryLayer::kUiId);
    }
}

TEST_F(LuckyWheel, HoldingACellShowsItsItemInfoAboveLowCells)
{
    wheel = open(kWheel);
    auto* info = static_cast<LotteryInfoView*>(wheel->getChildByTag(LotteryLayer::kInfoTag));
    ASSERT_NE(nullptr, info);
    ASSERT_NE(nullptr, info->getBox());
    EXPECT_FALSE(info->getBox()->isVisible());
    const struct {
        const char* widget;
        int item;
        // How far the box is lifted above the widget's position: nothing for "k03", 60 for "k07",
        // the cell at 180 degrees.
        float raise;
    } cases[] = {{"k03", 2, 0}, {"k07", 301, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        press(c.widget);
        EXPECT_TRUE(info->getBox()->isVisible());
        const ItemData* item = DataCacheManager::shareManager()->getItemDataByID(c.item);
        // The item table's name and description go through tr() before they are shown, while the
        // icon is used as it stands.
        EXPECT_EQ(tr(item->getName()), info->getName());
        EXPECT_EQ(tr(item->getDesc()), info->getInfo());
        EXPECT_EQ(item->getIcon(), info->getIcon());
        const engine::Point at = wheel->getMainLayout()->getChildByName(c.widget)->getPosition();
        EXPECT_EQ(engine::Point(at.x, at.y + c.raise), info->getBox()->getPosition());
        release(c.widget);
        EXPECT_FALSE(info->getBox()->isVisible());
    }
}

TEST_F(LuckyWheel, TheRulesPopupOpensOnceAndHoldsTheCloseButtonUntilItCloses)
{
    wheel = open(kWheel);
    // The second tap comes while the popup is already open and must not disturb it.
    tap("button_rule");
    tap("button_rule");
    engine::Node* rules = wheel->getChildByTag(LotteryLayer::kRulesTag);
    ASSERT_NE(nullptr, rules);
    EXPECT_EQ(1, rules->getZOrder());
    auto* content = dynamic_cast<engine::ui::Label*>(
        static_cast<engine::ui::TouchGroup*>(rules->getChildren().front())->getWidgetByName("txt_content"));
    ASSERT_NE(nullptr, content);
    // Line breaks must reach the label as real newlines, with no arrow sign left in the text.
    EXPECT_NE(std::string::npos, content->getStringValue().find('\n'));
    EXPECT_EQ(std::string::npos, content->getStringValue().find("↓"));

    tap("Button_close");
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(LotteryLayer::kUiId)) << "the close button waits for the rules";
    auto* group = static_cast<engine::ui::TouchGroup*>(rules->getChildren().front());
    // The popup closes on the press, unlike the start button, which waits for the release.
    touches()->touchBegan(1, centre(group->getWidgetByName("btn_close")));
    EXPECT_EQ(nullptr, wheel->getChildByTag(LotteryLayer::kRulesTag));
    // The button went away with the popup, so its centre can no longer be asked for. The touch is
    // still ended, at the origin, so that id 1 is free for the next tap.
    touches()->touchEnded(1, engine::Point(0, 0));
    tap("button_rule");
    EXPECT_NE(nullptr, wheel->getChildByTag(LotteryLayer::kRulesTag)) << "it opens again";
}

TEST_F(LuckyWheel, EverySampleScheduleRowMakesAWheelThatSpins)
{
    for (engine::Ref* object : *LotteryDataManager::share()->getLotteryDatas()) {
        auto* row = static_cast<LotteryData*>(object);
        SCOPED_TRACE(row->getLotteryTime());
        // Joins the two columns into the form kWheel has, period first and then the cells, so
        // sample rows pass through the same parser.
        wheel = open(row->getLotteryTime() + ";" + row->getLotteryRewardInfo());
        EXPECT_EQ(12u, wheel->getCells()->count());
        EXPECT_TRUE(wheel->canSpin());
        UIManager::shareManager()->removeUIByID(LotteryLayer::kUiId);
    }
}

TEST(LotteryInfoViewTest, TheBoxFitsTheDescriptionAndADescriptionStartingWithZeroShowsBlank)
{
    // The variable shares its name with the engine namespace. A name before :: is looked up among
    // namespaces and types only, so engine::ui still resolves below.
    qvtest::HeadlessEngine engine;
    LotteryInfoView* view = LotteryInfoView::create();
    view->PushUi(nullptr);
    EXPECT_EQ(nullptr, view->getBox()) << "nothing to attach";
    engine::ui::Widget* layout = engine::ui::Widget::create();
    engine::ui::Widget* box = engine::ui::Widget::create();
    // The view finds its box and label by these names, so they must match what PushUi looks for.
    box->setName("shuomingkuang");
    box->setSize(engine::Size(250, 130));
    layout->addChild(box);
    auto* label = engine::ui::Label::create();
    label->setName("shuoming");
    box->addChild(label);
    view->PushUi(layout);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(engine::Size(250, 130), view->getContentSize());
    ASSERT_NE(nullptr, view->getLabelInfo());
    EXPECT_EQ(15, label->getFontSize());

    const std::string one = "0 nothing";
    const std::string two = "A long description that wraps onto two lines";
    for (const std::string& info : {one, two}) {
        // setInfo stores the text and reloadData lays it out, so the order matters. The same view
        // is used for both texts, which also shows that the second layout replaces the first.
        view->setInfo(info);
        view->reloadData();
        engine::LabelTTF* text = view->getLabelInfo();
        // Only the first character decides: "0 nothing" is blanked as a whole, not just a lone
        // "0".
        EXPECT_EQ(info[0] == '0' ? " " : info, text->getString());
        const float height = text->getContentSize().height;
        // The width stays at 250 while the height follows the text: a text 20 high gives a box of
        // 60 and a text position of -6.4.
        EXPECT_EQ(engine::Size(250, 1.5f * height + 30), box->getContentSize());
        EXPECT_FLOAT_EQ(30, text->getPositionX());
        EXPECT_FLOAT_EQ(-0.32f * height, text->getPositionY());
    }
}
