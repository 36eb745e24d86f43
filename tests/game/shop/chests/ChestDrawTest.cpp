/*
 * Turns queued random numbers into chest equipment and checks which pieces the one-draw and
 * ten-draw result screens receive, store and show. A draw takes one number for the quality and one
 * for the position in that quality's pool, and the guarantee of ten diamond draws takes one more
 * for its exchange, so the queue must be filled in that order before a presenter runs. Numbers
 * left over show that a draw was refused or skipped. Some tests ask ChestDraw directly, while
 * others open a screen, draw through initWith and then buy again through onBuyAgain, which checks
 * and pays before it draws.
 */
#include "ChestFixture.h"

#include "engine/core/NotificationCenter.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "game/shop/chests/ChestDraw.h"
#include "game/shop/chests/ChestResultPresenter.h"
#include "game/shop/chests/VZChestOneTimePresenter.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/shop/chests/VZChestRewardItemPresenter.h"
#include "game/shop/chests/VZChestRewardItemView.h"
#include "game/shop/chests/VZChestTenTimePresenter.h"
#include "game/shop/chests/VZChestTenTimeView.h"

using shoptest::ChestTest;
using shoptest::tr;
using qvtest::ScriptedRandom;

namespace {

// Sample rows: 0 the 1-star coin chest (weights 60;30;10), 1 the 1-star diamond chest
// (0;50;35;12;3), 9 the 5-star diamond chest (0;35;35;20;10).
const unsigned int kCoinStar1 = 0;
const unsigned int kDiamondStar1 = 1;
const unsigned int kDiamondStar5 = 9;

// The helpers open a result screen through the UI registry, so the presenter under test is the one
// bound to a real view.
class ChestDraws : public ChestTest {
protected:
    // A result screen of the id opened empty, as the shop opens it before it pays.
    VZChestOneTimeView* oneTime()
    {
        UIManager::shareManager()->showUIById(VZChestOneTimeView::kUiId, nullptr);
        return screen<VZChestOneTimeView>(VZChestOneTimeView::kUiId);
    }
    VZChestTenTimeView* tenTime()
    {
        UIManager::shareManager()->showUIById(VZChestTenTimeView::kUiId, nullptr);
        return screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId);
    }
    // Ten draws from the chest row: each draws its number for the quality, then 0 for the pick;
    // then the extra numbers.
    std::vector<int> tenDraws(unsigned int row, const std::vector<long>& weights,
                              std::initializer_list<long> extra = {})
    {
        // Each draw finishes before the next one starts, so its two numbers must lie side by side:
        // weights 10 and 60 are queued as 10, 0, 60, 0.
        for (long weight : weights) {
            ScriptedRandom::push({weight, 0});
        }
        // The exchange happens after the tenth draw, so its number goes last. With the default
        // empty list nothing is added.
        ScriptedRandom::push(extra);
        VZChestTenTimePresenter* presenter = tenTime()->getPresenter();
        presenter->initWith(chestRow(row));
        // The ids are read after initWith has finished, so they are in card order, with any
        // exchange already made.
        return ids(presenter->getArrayEquips());
    }
    // tenDraws returns only ids, so the quality of each piece is looked up again in the item data.
    std::vector<int> qualities(const std::vector<int>& pieces)
    {
        std::vector<int> found;
        for (int id : pieces) {
            found.push_back(DataCacheManager::shareManager()->getItemDataByID(id)->getQuality());
        }
        return found;
    }
};

} // namespace

// The weights 50, 30, 15, 5 have the running totals 50, 80, 95, 100. A draw of 79 is first
// exceeded by 80, so the quality is 2, while 95 is not exceeded by 95 itself and goes on to
// quality 4. A draw equal to a total therefore belongs to the next quality, as 49 and 50 show. The
// 199 lies beyond the sum and gives quality 4, as its remainder 99 would. Leading zero weights can
// never be hit.
TEST_F(ChestDraws, TheQualityIsThePositionWhereTheRunningTotalFirstExceedsTheDraw)
{
    const struct {
        std::vector<int> weights;
        long drawn;
        int quality;
    } cases[] = {
        {{50, 30, 15, 5}, 79, 2}, {{50, 30, 15, 5}, 95, 4}, {{50, 30, 15, 5}, 0, 1}, {{50, 30, 15, 5}, 49, 1},
        {{50, 30, 15, 5}, 50, 2}, {{50, 30, 15, 5}, 199, 4}, {{0, 0, 7}, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        ScriptedRandom::push({c.drawn});
        EXPECT_EQ(c.quality, ChestDraw::drawQuality(c.weights));
        EXPECT_EQ(0u, ScriptedRandom::remaining());
    }
}

// Quality 0 means that nothing can be drawn, as real qualities start at 1. The weights -5 and 20
// sum to 15 and are still refused, so a positive sum alone is not enough.
TEST_F(ChestDraws, WeightsThatSumToNothingOrHoldANegativeOneAreNotDrawnFrom)
{
    for (const std::vector<int>& weights : {std::vector<int>{}, {0, 0, 0}, {10, -10}, {-5, 20}}) {
        ScriptedRandom::push({7});
        EXPECT_EQ(0, ChestDraw::drawQuality(weights));
        EXPECT_EQ(1u, ScriptedRandom::remaining()) << "no number is drawn";
        // The refused draw leaves its 7 in the queue, and without the clear the next case would
        // count two numbers.
        ScriptedRandom::clear();
    }
}

// The order of the ids matters as well as their presence, because the second number of a draw
// picks a piece by its position in the pool. A star without equipment gives an empty pool, not a
// null one.
TEST_F(ChestDraws, EachScreenLeavesItsOwnIdRangesOutOfThePools)
{
    const ChestDraw::Exclusions& one = ChestDraw::oneDrawExclusions();
    const ChestDraw::Exclusions& ten = ChestDraw::tenDrawExclusions();
    const struct {
        int star;
        int quality;
        const ChestDraw::Exclusions* excluded;
        std::vector<int> pieces;
    } cases[] = {
        {1, 1, &one, {1101, 1102, 3101}},         // 6000 and 6050 never
        {2, 2, &one, {1103, 3202}},               // 6441 and 6450 never
        {5, 5, &one, {3505, 10001, 10050, 5101}}, // a single draw can give 10001-10050
        {5, 5, &ten, {3505, 5101}},
        {3, 4, &ten, {3304}},
        {9, 1, &one, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.star) + " star, quality " + std::to_string(c.quality));
        EXPECT_EQ(c.pieces, ids(ChestDraw::pool(c.star, c.quality, *c.excluded)));
    }
}

TEST_F(ChestDraws, ASingleDrawPutsTheWeightedPieceIntoTheBackpackAndOntoTheCard)
{
    VZChestOneTimeView* view = oneTime();
    ASSERT_NE(nullptr, view);
    // The weights 0, 35, 35, 20, 10 have the totals 0, 35, 70, 90, 100, so 95 is first exceeded at
    // quality 5. Position 1 counts from zero and gives 10001, a piece that only the single draw's
    // pool holds.
    ScriptedRandom::push({95, 1}); // quality 5; the second piece of the pool
    view->getPresenter()->initWith(chestRow(kDiamondStar5));
    EXPECT_EQ(1, backpack(10001));
    EXPECT_EQ("300", view->getLabPrice()->getString());
    EXPECT_TRUE(view->getBadge()->isVisible());

    VZChestRewardItemView* card = view->getRewardItem();
    EXPECT_EQ(10001, card->getPresenter()->getEquipData()->getID());
    EXPECT_EQ(tr("传说战刃"), card->getLabTitle()->getString());
    const engine::Color3B orange = VZChestRewardItemPresenter::qualityColor(5);
    EXPECT_EQ(engine::Color3B(255, 126, 0), orange);
    EXPECT_EQ(orange, card->getLabTitle()->getColor());
    EXPECT_EQ(22, card->getLabTitle()->getFontSize());
    EXPECT_EQ(engine::Point(6, 6), card->getIcon()->getPosition());
    EXPECT_EQ(0, card->getScale());
    // Four frames of 1/30 s are about 0.13 s, just past the 0.1 s of the pop-in.
    frames(4);
    EXPECT_EQ(1, card->getScale()) << "popped in within 0.1 s";
    EXPECT_EQ(0u, ScriptedRandom::remaining());
}

TEST_F(ChestDraws, TenDiamondDrawsWithoutANaturalHighQualityGuaranteeOneQualityFourOnTheFirstNineCards)
{
    // Qualities 2 and 3 in turn (10 and 60 of 100); the tenth becomes quality 4 and changes
    // places with the fourth piece (the exchange draws 3), whose piece the tenth card then shows.
    const std::vector<int> pieces = tenDraws(kDiamondStar1, {10, 60, 10, 60, 10, 60, 10, 60, 10, 60}, {3});
    // The tenth draw was naturally 3103, but its quality is raised to 4 before the piece is
    // picked, so its one pick number gives 3104. Position 3 held 3103, and after the exchange the
    // tenth card shows that piece.
    EXPECT_EQ((std::vector<int>{3102, 3103, 3102, 3104, 3102, 3103, 3102, 3103, 3102, 3103}), pieces);
    EXPECT_EQ(0u, ScriptedRandom::remaining()) << "the tenth natural draw is made even though it is replaced";
    VZChestTenTimePresenter* presenter = screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId)->getPresenter();
    EXPECT_TRUE(presenter->getGuaranteeUsed());
    EXPECT_FALSE(presenter->getHighQualityDrawn());
    // Only the final pieces are stored: five of 3102 from the even positions and one guaranteed
    // 3104.
    EXPECT_EQ(5, backpack(3102));
    EXPECT_EQ(1, backpack(3104));
}

// No extra number is queued here, so an exchange made by mistake would have nothing scripted to
// draw from. In the diamond chest 98 passes the total 97 and gives quality 5. In the coin chest,
// with the totals 60, 90 and 100, the draws 0, 70 and 95 give the qualities 1, 2 and 3.
TEST_F(ChestDraws, ANaturalHighQualityOrACoinChestGetsNoGuarantee)
{
    const struct {
        const char* name;
        unsigned int row;
        std::vector<long> weights;
        std::vector<int> qualities;
    } cases[] = {
        {"the seventh draw is naturally quality 5", kDiamondStar1, {10, 10, 10, 10, 10, 10, 98, 10, 10, 10},
         {2, 2, 2, 2, 2, 2, 5, 2, 2, 2}},
        {"a coin chest", kCoinStar1, {0, 70, 95, 0, 70, 95, 0, 70, 95, 0}, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.qualities, qualities(tenDraws(c.row, c.weights)));
        EXPECT_EQ(0u, ScriptedRandom::remaining()) << "no exchange is drawn";
        EXPECT_FALSE(screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId)->getPresenter()->getGuaranteeUsed());
        // The next case has to start on a newly opened screen, without the cards and flags of this
        // one.
        UIManager::shareManager()->removeUIByID(VZChestTenTimeView::kUiId);
    }
}

TEST_F(ChestDraws, TheGridShowsTheTenCardsOneRowPerFrameEachPoppingInATenthOfASecondLater)
{
    // Ten draws of 10 all give quality 2, so the guarantee applies, and the exchange number 0
    // swaps the tenth piece with the first.
    tenDraws(kDiamondStar1, std::vector<long>(10, 10), {0});
    VZGridView* grid = screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId)->getGridView();
    EXPECT_EQ(0u, grid->getArrayGridItems()->count());
    frames(1);
    EXPECT_EQ(5u, grid->getArrayGridItems()->count());
    frames(1);
    ASSERT_EQ(10u, grid->getArrayGridItems()->count());
    auto* first = static_cast<VZChestRewardItemView*>(grid->getArrayGridItems()->objectAtIndex(0));
    auto* last = static_cast<VZChestRewardItemView*>(grid->getArrayGridItems()->objectAtIndex(9));
    EXPECT_EQ(3104, first->getPresenter()->getEquipData()->getID()) << "the guaranteed piece moved to the first card";
    EXPECT_EQ(3102, last->getPresenter()->getEquipData()->getID());
    EXPECT_EQ(16, last->getLabTitle()->getFontSize()) << "grid cards keep the small title";
    // The second row exists since the second frame, so its last card has lived 25 frames, about
    // 0.83 s, and is still waiting.
    frames(25);
    EXPECT_EQ(0, last->getScale()) << "the tenth card waits 0.9 s";
    EXPECT_EQ(1, first->getScale());
    // That makes 33 frames, 1.1 s, which covers the 0.9 s wait and the 0.1 s pop-in of the tenth
    // card.
    frames(8);
    EXPECT_EQ(1, last->getScale());
}

TEST_F(ChestDraws, BuyingAgainChecksThenPaysThenCountsThenHidesTheOldCardsThenDraws)
{
    VZChestOneTimeView* view = oneTime();
    // A draw of 0 gives quality 1, and position 2 is the third piece of that pool, 3101.
    ScriptedRandom::push({0, 2});
    view->getPresenter()->initWith(chestRow(kCoinStar1));
    frames(5);
    ASSERT_EQ(1, backpack(3101));
    setCurrency(1, 5000);
    startChestTask();

    // The start value -1 tells an event that was never posted from one posted while the backpack
    // held no 3102.
    int backpackWhenPosted = -1;
    engine::NotificationCenter::getInstance()->addObserver(
        m_listener, [&](engine::Ref*) { backpackWhenPosted = backpack(3102); }, "EVENT_CHEST_REWARD_ACTION", nullptr);
    ScriptedRandom::push({70, 0});
    view->getPresenter()->onBuyAgain(nullptr, 0);
    EXPECT_EQ(3000, currency(1));
    EXPECT_EQ(0, backpackWhenPosted) << "the cards hide before the new piece is drawn";
    EXPECT_EQ(1, backpack(3102));
    EXPECT_EQ("5,1,0", chestTask());
    EXPECT_EQ(1, achievementCount(7));
    // The card already carries the new piece but is still at scale 0, because no frame has run
    // since the purchase.
    EXPECT_EQ(0, view->getRewardItem()->getScale());
    EXPECT_EQ(3102, view->getRewardItem()->getPresenter()->getEquipData()->getID());
}

// A draw of 90 lies between the totals 85 and 97 and gives quality 4, so no exchange number is
// needed. The opening draws and the bought ones store ten pieces each, yet the achievement counts
// only the ten bought. The daily task moves by one per purchase, not per piece.
TEST_F(ChestDraws, TenDrawsBoughtAgainCountTenForTheDiamondAchievement)
{
    tenDraws(kDiamondStar1, std::vector<long>(10, 90));
    setCurrency(2, 1000);
    startChestTask();
    for (int i = 0; i < 10; ++i) {
        ScriptedRandom::push({90, 0});
    }
    screen<VZChestTenTimeView>(VZChestTenTimeView::kUiId)->getPresenter()->onBuyAgain(nullptr, 0);
    EXPECT_EQ(550, currency(2));
    EXPECT_EQ(20, backpack(3104));
    EXPECT_EQ("5,1,0", chestTask());
    EXPECT_EQ(10, achievementCount(8));
}

TEST_F(ChestDraws, BuyingAgainWithoutThePriceSpendsAndDrawsNothingAndOffersCurrency)
{
    VZChestOneTimeView* view = oneTime();
    ScriptedRandom::push({0, 0});
    view->getPresenter()->initWith(chestRow(kCoinStar1));
    // One coin less than the price of 2000 tests the exact limit.
    setCurrency(1, 1999);
    ScriptedRandom::push({70, 0});
    view->getPresenter()->onBuyAgain(nullptr, 0);
    EXPECT_EQ(1999, currency(1));
    EXPECT_EQ(2u, ScriptedRandom::remaining());
    EXPECT_EQ(0, backpack(3102));
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(210) || UIManager::shareManager()->hasUIObject(203))
        << "the gift pack or the top-up prompt is offered";
}

// The presenter keeps using the row object it was given in initWith, so changing that row between
// purchases is enough to break the chest for the next onBuyAgain.
TEST_F(ChestDraws, AChestThatCannotGiveAPieceIsRefusedBeforeItsPriceIsPaid)
{
    const struct {
        const char* name;
        std::vector<int> weights;
        int star;
        const char* logged;
    } cases[] = {
        {"weights summing to 0", {0, 0, 0}, 1, "its weights sum to nothing above 0"},
        {"a negative weight", {50, -10}, 1, "its weights sum to nothing above 0"},
        {"an empty pool", {60, 30, 10}, 9, "no equipment of its star has quality 1"},
    };
    VZChestOneTimeView* view = oneTime();
    ScriptedRandom::push({0, 0});
    view->getPresenter()->initWith(chestRow(kDiamondStar1));
    setCurrency(2, 1000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChestData* chest = chestRow(kDiamondStar1);
        chest->setProbability(c.weights);
        chest->setStar(c.star);
        testing::internal::CaptureStderr();
        view->getPresenter()->onBuyAgain(nullptr, 0);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
        EXPECT_EQ(1000, currency(2)) << "nothing is paid";
        // Exactly one message is expected in each round, which works because reading the messages
        // also empties the list.
        EXPECT_EQ(std::vector<std::string>{tr("宝箱暂时无法开启")}, reminds());
    }
}

TEST_F(ChestDraws, TenDiamondDrawsAreRefusedWhenTheStarHasNoPieceForTheGuarantee)
{
    // 3104 is the star's only piece of quality 4 in the ten-draw pool, so without it the guarantee
    // has nothing to give.
    DataCacheManager::shareManager()->getDicEquipBaseDataCache()->removeObjectForKey(static_cast<intptr_t>(3104));
    ChestData* chest = chestRow(kDiamondStar1);
    // Quality 4 gets no weight of its own here. The single draw can therefore still open, and the
    // ten draws fail because of the guarantee alone.
    chest->setProbability({0, 50, 50});
    EXPECT_TRUE(ChestDraw::canOpen(chest, ChestDraw::oneDrawExclusions(), false));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ChestDraw::canOpen(chest, ChestDraw::tenDrawExclusions(), true));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("the guaranteed quality 4"));
    EXPECT_TRUE(ChestDraw::canOpen(chestRow(kCoinStar1), ChestDraw::tenDrawExclusions(), true))
        << "a coin chest has no guarantee";
}

// Guards the sample table itself: a row with bad weights or an empty pool would otherwise surface
// as a puzzling failure in other tests.
TEST_F(ChestDraws, EverySampleChestOpensForOneAndTenDraws)
{
    for (engine::Ref* object : *DataCacheManager::shareManager()->getArrayChestData()) {
        auto* chest = static_cast<ChestData*>(object);
        SCOPED_TRACE(chest->getID());
        EXPECT_TRUE(ChestDraw::canOpen(chest, ChestDraw::oneDrawExclusions(), false));
        EXPECT_TRUE(ChestDraw::canOpen(chest, ChestDraw::tenDrawExclusions(), true));
    }
}

TEST_F(ChestDraws, EachCardPlaysTheDropSoundOfItsPiecesKindAsItPopsIn)
{
    // Quality 1 gives 1101 (sub type 0), 2 gives 3102 (armour, 2), 3 gives 3103 (a weapon, 1).
    // The result screen's pop-in sound comes first.
    tenDraws(kCoinStar1, {0, 70, 95, 0, 70, 95, 0, 70, 95, 0});
    // Forty frames are about 1.33 s, long enough for the tenth card, which pops in after 0.9 s.
    // With fewer frames the last sounds would be missing from the list.
    frames(40);
    EXPECT_EQ((std::vector<std::string>{"menu.mp3", "droparmor.mp3", "droparmor.mp3", "dropweapon.mp3", "droparmor.mp3",
                                        "droparmor.mp3", "dropweapon.mp3", "droparmor.mp3", "droparmor.mp3",
                                        "dropweapon.mp3", "droparmor.mp3"}),
              effects());
}

TEST_F(ChestDraws, TheCloseButtonClosesTheResultAndUnlocksTheScrollViews)
{
    NewChestView* shop = openShop();
    ASSERT_NE(nullptr, shop);
    VZChestOneTimeView* view = oneTime();
    EXPECT_FALSE(shop->getList(NewChestView::kCoinList)->getScrollView()->isTouchEnabled());
    // Opening the result locked the shop's lists, so closing it must also give scrolling back, or
    // the shop would stay frozen.
    view->getPresenter()->onClose(nullptr, 0);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(VZChestOneTimeView::kUiId));
    EXPECT_TRUE(shop->getList(NewChestView::kCoinList)->getScrollView()->isTouchEnabled());
}
