/*
 * Runs the season chest bag and the chest opening screen against the real stores for chests, keys
 * and currencies. A case fills the bag and sets the keys first, then opens a screen, taps its
 * widgets and compares both the texts shown and the stores behind them. Opening a chest takes
 * time: the tap starts an animation, and key, chest and reward are settled only when it ends, so
 * those cases step the engine until it stops. The stores are shared by both screens, and the bag
 * beneath is expected to follow what the opening screen changes.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/screens/SeasonChestItem.h"
#include "game/modes/towers/screens/SeasonChestLayer.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/screens/SeasonOpenChest.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/views/VZGridView.h"
#include "tests/game/modes/towers/screens/TowerScreensFixture.h"

#include <cstdio>

using towertest::TowerScreens;
using towertest::tr;
using engine::ui::Widget;

namespace {

class SeasonChestScreens : public TowerScreens {
protected:
    void SetUp() override
    {
        TowerScreens::SetUp();
        // The item pictures have to be in the frame cache before a screen that draws them is
        // opened.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
        // Without it the bag asks the host and its wait overlay takes the touches.
        DataManager::shareDataManager()->setServerTime(1000000);
        DataManager::shareDataManager()->setHasServerTime(true);
    }

    static EndlessChestUserData* bag() { return getEndlessChestUserData(kSeasonMode); }
    static SeasonKeyData* keys() { return SeasonKeyData::sharedManager(); }

    // A failed assertion in a helper leaves only the helper; the calling test is marked as failed
    // but runs on.
    static void setKeys(int count) { ASSERT_TRUE(keys()->saveKeyCount(count, kSaveKeyBuy, false)); }

    // Adds to what the bag already holds and does not clear it, so repeated calls within a test
    // build up.
    static void fill(const std::vector<EndlessChestLocalData>& chests)
    {
        for (const EndlessChestLocalData& chest : chests) {
            ASSERT_TRUE(bag()->addChest(chest, false));
        }
    }

    static SeasonChestLayer* openBag() { return open<SeasonChestLayer>(SeasonChestLayer::kUiId); }

    // The grid's cells that show a chest.
    static int shownCells(SeasonChestLayer* layer)
    {
        // The grid is padded with empty cells, so its item count says nothing about the chests; a
        // cell counts only when its picture is visible.
        int shown = 0;
        engine::Array* cells = layer->getGridView()->getArrayGridItems();
        for (unsigned int i = 0; i < cells->count(); ++i) {
            shown += static_cast<SeasonChestItem*>(cells->objectAtIndex(i))->getSpriteItem()->isVisible() ? 1 : 0;
        }
        return shown;
    }

    // Taps the cell of the index in the bag's grid.
    static void tapCell(SeasonChestLayer* layer, int index)
    {
        tap(static_cast<engine::Node*>(layer->getGridView()->getArrayGridItems()->objectAtIndex(index)));
    }

    // The format must hold exactly one integer conversion, as only one int is passed. Text beyond
    // 127 characters is cut.
    static std::string formatted(const std::string& format, int value)
    {
        char text[128];
        std::snprintf(text, sizeof(text), format.c_str(), value);
        return text;
    }
};

TEST_F(SeasonChestScreens, TheBagListsEveryChestInAtLeastFiveRowsAndShowsItsFill)
{
    // The chests add up from case to case: 7, then 37, then 50. With six cells to a row, 37 chests
    // need 7 rows and 50 need 9; 7 chests would fit in 2 but get the minimum of 5.
    const struct {
        std::vector<EndlessChestLocalData> chests;
        int rows;
        const char* fill;
        const char* first;
        const char* said;
    } cases[] = {
        {{{8011, 4}, {8012, 3}}, 5, "7 / 50", "8012", nullptr},
        {{{8011, 30}}, 7, "37 / 50", "8012", nullptr},
        {{{8013, 13}}, 9, "50 / 50", "8013", "宝箱已经装满了，先打开一些吧！"},
    };
    int held = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        fill(c.chests);
        for (const EndlessChestLocalData& chest : c.chests) {
            held += chest.count;
        }
        SeasonChestLayer* layer = openBag();
        ASSERT_NE(nullptr, layer);
        Widget* root = layer->getRootWidget();
        EXPECT_EQ(layer->getChestList().size(), static_cast<size_t>(held));
        EXPECT_EQ(layer->getChestList().front(), c.first) << "the highest type first";
        EXPECT_EQ(layer->getGridView()->getArrayGridItems()->count(), static_cast<unsigned int>(c.rows * 6));
        EXPECT_EQ(shownCells(layer), held);
        EXPECT_EQ(text(root, "txt_chest_num"), c.fill);
        if (c.said) {
            EXPECT_EQ(text(root, "txt_said"), tr(c.said));
        }
        // A row is 80 high and the view 365, so the offset that shows the top is the view's height
        // less the content's: 5 rows give 365 - 400 = -35, and 9 rows give 365 - 720 = -355.
        const float h = std::max(c.rows * 80.0f, 365.0f);
        EXPECT_FLOAT_EQ(layer->getScrollView()->getContentOffset().y, 365 - h) << "the top of the list";
        // The bag is closed at the end of each pass, so the next pass opens one that reads the
        // fuller store.
        ui()->removeUIByID(SeasonChestLayer::kUiId);
    }
}

TEST_F(SeasonChestScreens, SellingTakesOnlyTheChestsWithACoinValue)
{
    SeasonChestLayer* layer = openBag();
    ASSERT_NE(nullptr, layer);
    // With an empty bag the button only says that nothing can be sold and asks no question.
    tap(layer->getRootWidget(), "btn_sell");
    EXPECT_EQ(toasts().back(), tr("没有可出售的宝箱"));
    EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId));

    // 201 sells for 100 coins; the season chest 8011 has no price.
    fill({{201, 3}, {8011, 1}});
    const long long coins = static_cast<long long>(save->getVirNumber(1));
    tap(layer->getRootWidget(), "btn_sell");
    MessageBox2* box = screenOf<MessageBox2>(ui()->getUIObject(MessageBox2::kUiId));
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(text(box->getRootWidget(), "txt_message"), tr("出售宝箱") + " x 3," + tr("共可获得金币") + "\n300");
    // The box reports its answer to the bag screen together with this action id, so both are
    // checked before the answers are given by hand below.
    EXPECT_EQ(box->getDelegate(), layer);
    EXPECT_EQ(box->getActionId(), SeasonChestLayer::kSellAction);

    // The handler returns true for either button, so the return value does not tell whether a sale
    // took place; the store does.
    EXPECT_TRUE(layer->onClickBtn(MSG_BTN_1, SeasonChestLayer::kSellAction));
    EXPECT_EQ(bag()->getChest(201).count, 3) << "another answer sells nothing";
    EXPECT_TRUE(layer->onClickBtn(MSG_BTN_4, SeasonChestLayer::kSellAction));
    EXPECT_EQ(bag()->getChest(201).count, 0);
    EXPECT_EQ(bag()->getChest(8011).count, 1);
    // Three chests at 100 coins add 300, and the unpriced season chest stays both in the store and
    // in the redrawn list.
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(1)), coins + 300);
    EXPECT_EQ(layer->getChestList(), std::vector<std::string>{"8011"});
    EXPECT_EQ(toasts().back(), tr("获得") + tr("金币") + "300");
}

TEST_F(SeasonChestScreens, WithoutKeysAChestTouchOffersAKeyForItsPrice)
{
    fill({{8012, 2}});
    setKeys(0);
    SeasonChestLayer* layer = openBag();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(text(layer->getRootWidget(), "txt_key_num"), "0/10");
    // The two chests fill cells 0 and 1, so cell 2 is the first empty one. It is tapped first,
    // while no offer is open that could hide a wrong reaction.
    tapCell(layer, 2);
    EXPECT_FALSE(ui()->hasUIObject(CommonMessageBoxLayer::kUiId)) << "an empty cell";
    tapCell(layer, 1);
    CommonMessageBoxLayer* offer = screenOf<CommonMessageBoxLayer>(ui()->getUIObject(CommonMessageBoxLayer::kUiId));
    ASSERT_NE(nullptr, offer);
    EXPECT_EQ(offer->getMode(), int{CommonMessageBoxLayer::kModeBuyKey});
    EXPECT_EQ(text(offer->getRootWidget(), "txt_title"), formatted(tr("是否花费%d钻石购买"), 10));
    auto* key = dynamic_cast<engine::ui::ImageView*>(offer->getRootWidget()->seekWidgetByName("img_reward"));
    ASSERT_NE(nullptr, key);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(key->getTextureFile()))
        << "the package has no picture of the key on offer: " << key->getTextureFile();
    // The offer takes the place of the opening screen; without a key the chest is not opened.
    EXPECT_FALSE(ui()->hasUIObject(SeasonOpenChest::kUiId));
}

TEST_F(SeasonChestScreens, TheKeyCountdownShowsMinutesSecondsAndTheFilledShare)
{
    setKeys(3);
    SeasonChestLayer* layer = openBag();
    ASSERT_NE(nullptr, layer);
    keys()->setRemainTime(125.6);
    // A tick of 0 redraws the label without using up time. 125.6 seconds are 2 minutes and 5 whole
    // seconds, the fraction being cut.
    layer->tick(0);
    EXPECT_EQ(text(layer->getRootWidget(), "txt_time"), "02:05");
    EXPECT_FLOAT_EQ(layer->getKeyTimer()->getPercentage(), 97);
    EXPECT_FALSE(layer->getRootWidget()->seekWidgetByName("txt_net_tip")->isVisible());

    DataManager::shareDataManager()->setHasServerTime(false);
    layer->updateKeyStatus();
    EXPECT_EQ(text(layer->getRootWidget(), "txt_time"), "--:--");
    EXPECT_FALSE(layer->getKeyTimer()->isVisible());
    EXPECT_TRUE(layer->getRootWidget()->seekWidgetByName("txt_net_tip")->isVisible());
    // A full second passes here, yet the stored remainder has to stay at 125.6.
    layer->tick(1);
    EXPECT_DOUBLE_EQ(keys()->getRemainTime(), 125.6) << "no countdown without server time";

    // Server time is still missing at this point. With all ten keys there is nothing to wait for,
    // so MAX and a full ring take precedence over the dashes.
    setKeys(10);
    layer->updateKeyStatus();
    EXPECT_EQ(text(layer->getRootWidget(), "txt_time"), "MAX");
    EXPECT_TRUE(layer->getKeyTimer()->isVisible());
    EXPECT_FLOAT_EQ(layer->getKeyTimer()->getPercentage(), 100);
}

TEST_F(SeasonChestScreens, OpeningAChestSpendsAKeyStartsTheRefillAndEmptiesItsCell)
{
    fill({{8011, 2}});
    setKeys(1);
    const long long coins = static_cast<long long>(save->getVirNumber(1));
    SeasonChestLayer* layer = openBag();
    ASSERT_NE(nullptr, layer);
    tapCell(layer, 0);
    SeasonOpenChest* opening = screenOf<SeasonOpenChest>(ui()->getUIObject(SeasonOpenChest::kUiId));
    ASSERT_NE(nullptr, opening);
    EXPECT_EQ(opening->getType(), 8011);
    EXPECT_EQ(opening->getMode(), kSeasonMode);
    Widget* root = opening->getRootWidget();
    EXPECT_EQ(text(root, "txt_key_num"), "1");
    EXPECT_FALSE(root->seekWidgetByName("txt_num")->isVisible());
    EXPECT_EQ(text(root, "txt_btn"), tr("打开"));

    Widget* open = root->seekWidgetByName("btn_open");
    // The button vanishes at the tap, long before the animation ends, so a second tap cannot spend
    // another key during it.
    tap(open);
    EXPECT_FALSE(open->isVisible()) << "one chest per visit";
    EXPECT_FALSE(open->isTouchEnabled());
    ASSERT_TRUE(stepUntil([&] { return !opening->getArmature()->getAnimation()->isPlaying(); }));
    EXPECT_EQ(bag()->getChest(8011).count, 1);
    EXPECT_EQ(keys()->getTotalKeyCount(), 0);
    EXPECT_NE(keys()->getSaveTime(), SeasonKeyData::kNoRefill) << "the refill timer runs";
    // Only an increase is checked, as the amount of the reward is not fixed by the test.
    EXPECT_GT(static_cast<long long>(save->getVirNumber(1)), coins);
    EXPECT_EQ(text(root, "txt_key_num"), "0");
    EXPECT_FALSE(open->isVisible());
    // The bag underneath was open all along and has to show one chest and no keys without being
    // opened again.
    EXPECT_EQ(layer->getChestList(), std::vector<std::string>{"8011"});
    EXPECT_EQ(text(layer->getRootWidget(), "txt_key_num"), "0/10");

    tap(root, "btn_close");
    EXPECT_FALSE(ui()->hasUIObject(SeasonOpenChest::kUiId));
}

TEST_F(SeasonChestScreens, AChestGoneBeforeItsRewardCostsNoKeyAndGrantsNothing)
{
    fill({{8013, 1}});
    setKeys(2);
    const long long coins = static_cast<long long>(save->getVirNumber(1));
    const long long diamonds = static_cast<long long>(save->getVirNumber(2));
    SeasonOpenChest* opening = open<SeasonOpenChest>(SeasonOpenChest::kUiId);
    ASSERT_NE(nullptr, opening);
    // The opening screen is opened directly and not from the bag, so the type and mode must be set
    // before the button is tapped.
    opening->setType(8013, kSeasonMode);
    tap(opening->getRootWidget(), "btn_open");
    // The chest is removed between the tap and the end of the animation. The store is looked at
    // again at the end, so neither key nor reward may move.
    ASSERT_TRUE(bag()->subChest({8013, 1}, false)) << "sold meanwhile";
    ASSERT_TRUE(stepUntil([&] { return !opening->getArmature()->getAnimation()->isPlaying(); }));
    EXPECT_EQ(keys()->getTotalKeyCount(), 2);
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(1)), coins);
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(2)), diamonds);
    EXPECT_EQ(DataManager::shareDataManager()->getBackPackItemNum(5101), 0);
    // An empty reward row shows that nothing was displayed either, besides the unchanged coins,
    // diamonds and items.
    EXPECT_EQ(opening->getRewardRow()->getChildrenCount(), 0u);
}

TEST_F(SeasonChestScreens, WithoutAKeyTheOpeningRefuses)
{
    fill({{8012, 1}});
    setKeys(0);
    SeasonOpenChest* opening = open<SeasonOpenChest>(SeasonOpenChest::kUiId);
    ASSERT_NE(nullptr, opening);
    opening->setType(8012, kSeasonMode);
    tap(opening->getRootWidget(), "btn_open");
    // The refusal comes at the tap itself, so no engine steps are needed. The button stays for
    // another try, no animation starts and the chest is kept.
    EXPECT_EQ(toasts().back(), tr("钥匙不足"));
    EXPECT_TRUE(opening->getRootWidget()->seekWidgetByName("btn_open")->isVisible());
    EXPECT_FALSE(opening->getArmature()->getAnimation()->isPlaying());
    EXPECT_EQ(bag()->getChest(8012).count, 1);
}

} // namespace
