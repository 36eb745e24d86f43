/*
 * Checks isEnoughVirNumber(), which answers whether the player can pay and, on a shortfall, may
 * offer a way to get more. For currencies the tests look at which screen opened, 210 with a gift
 * pack or 203 with a top-up prompt, and what it shows; for items they look at the toast. The hub,
 * the screen registry and the toast layer keep their state between rows, so each loop resets what
 * it is about to check.
 */
#include "RewardsFixture.h"

#include "game/app/HookConnections.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/shop/store/GiftChargeData.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/RechargeTipsLayer.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"

#include "engine/scene/LabelTTF.h"
#include "tests/support/ToastTitles.h"

#include <set>

using rewardstest::RewardsTest;
using rewardstest::tr;

namespace {

// What the offer screens show: the gift pack's id, the top-up prompt's type and opener's value.
struct Offers {
    std::vector<int> pages;
    std::vector<std::pair<int, int>> tipTypes;
};

class CurrencyCheck : public RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        HookConnections::connectUI();
        HookConnections::connectShop();
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
    }

    // The texts of the toast banners on screen, oldest first.
    std::vector<std::string> toasts()
    {
        return qvtest::toastTitles();
    }

    // Answers -1 when there is no such screen, a value that no test passes as a source.
    int sourceIdOf(int uiId)
    {
        auto* screen = screenOf<engine::Layer>(UIManager::shareManager()->getUIObject(uiId));
        return screen ? screen->getSourceId() : -1;
    }

    // What the offer screens opened now show.
    Offers shown()
    {
        Offers now;
        UIManager* ui = UIManager::shareManager();
        if (GiftChargeLayer* gifts = screenOf<GiftChargeLayer>(ui->getUIObject(210))) {
            GiftItem item;
            // The page number is looked up in the gift data because the expected values are pack
            // ids.
            GiftChargeData::sharedManager()->getItem(gifts->getCurrentPage(), item);
            now.pages.push_back(item.id);
        }
        if (RechargeTipsLayer* tips = screenOf<RechargeTipsLayer>(ui->getUIObject(203))) {
            now.tipTypes.emplace_back(tips->getType(), tips->getValue());
        }
        return now;
    }

    void addItems(int itemId, int count)
    {
        ItemData* item = ItemData::create();
        item->initWith(DataCacheManager::shareManager()->getItemDataByID(itemId));
        item->setItemNum(count);
        save->getBackPackData()->addItemData(item);
    }

    // The coin and diamond packs (3 and 2) on offer: the bought mask of the others is set.
    void offerGifts(const std::set<int>& visible)
    {
        // The value 1 marks pack 2 as bought and the value 2 marks pack 3. Showing {3} therefore
        // saves "1", {2} saves "2", an empty set "3" and both packs "0".
        save->saveGiftChargeData(std::to_string((visible.count(2) ? 0 : 1) + (visible.count(3) ? 0 : 2)));
    }

};

struct ShortfallCase {
    const char* name;
    int id;
    int amount;
    bool showTips;
    std::set<int> visibleGifts;
    // Sets mission type 3 and opens screen 0 before the check; the other rows run with mission
    // type 1.
    bool endModeHud;
    bool answer;
    int screen; // 0: none opened
    std::vector<int> pages;
    // Type and value of the prompt: the currency that fell short and the last argument of the
    // check, as in {1, 7}.
    std::vector<std::pair<int, int>> tipTypes;
};

} // namespace

// The new player holds 2000 coins and 100 diamonds.
TEST_F(CurrencyCheck, EachShortfallOpensItsOfferWithTheAskingScreenAsSource)
{
    // Asking for 2000 of 2000 coins is enough and 2001 is short, so the full balance may be spent.
    // Coins take pack 3 and diamonds pack 2; when that pack is not on sale, the prompt 203 opens
    // instead.
    const ShortfallCase cases[] = {
        {"coins enough", 1, 2000, true, {3}, false, true, 0, {}, {}},
        {"coins short without tips", 1, 2001, false, {3}, false, false, 0, {}, {}},
        {"coins short, pack 3 on sale", 1, 2001, true, {3}, false, false, 210, {3}, {}},
        {"coins short, only pack 2 on sale", 1, 2001, true, {2}, false, false, 203, {}, {{1, 7}}},
        {"diamonds short, pack 2 on sale", 2, 101, true, {2}, false, false, 210, {2}, {}},
        {"diamonds short, no pack", 2, 101, true, {}, false, false, 203, {}, {{2, 7}}},
        {"diamonds short in an end-mode battle", 2, 101, true, {2}, true, false, 0, {}, {}},
        {"crystals never take a gift pack", 4, 1, true, {2, 3}, false, false, 203, {}, {{4, 7}}},
        {"id 100 is a currency without a record", 100, 1, true, {3}, false, false, 0, {}, {}},
    };
    for (const ShortfallCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIManager* ui = UIManager::shareManager();
        // An offer left open by the previous row would not open again, as the next test shows.
        ui->removeAllUIObjects();
        offerGifts(c.visibleGifts);
        hub->setCurrentMissionType(c.endModeHud ? 3 : 1);
        if (c.endModeHud) {
            ui->showUIById(0, nullptr);
        }
        EXPECT_EQ(c.answer, hub->isEnoughVirNumber(1008, c.id, c.amount, c.showTips, 7));
        // Both ids are checked in each row, so an offer opening beside the expected one fails too.
        for (int id : {203, 210}) {
            EXPECT_EQ(id == c.screen, ui->hasUIObject(id)) << id;
        }
        if (c.screen != 0) {
            EXPECT_EQ(1008, sourceIdOf(c.screen));
        }
        const Offers offers = shown();
        EXPECT_EQ(c.pages, offers.pages);
        EXPECT_EQ(c.tipTypes, offers.tipTypes);
    }
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CurrencyCheck, AnOpenOfferIsNotOpenedOrToldAgain)
{
    offerGifts({3});
    EXPECT_FALSE(hub->isEnoughVirNumber(1008, 1, 5000, true, 0));
    // The second ask comes from 1012, but the open offer keeps 1008 as its source.
    EXPECT_FALSE(hub->isEnoughVirNumber(1012, 1, 5000, true, 0));
    EXPECT_EQ(std::vector<int>{3}, shown().pages);
    EXPECT_EQ(1008, sourceIdOf(210));
}

TEST_F(CurrencyCheck, ItemsCountLooseUnitsAndToastTheirName)
{
    addItems(101, 5);
    addItems(1101, 3);
    BackPackItemData* worn = nullptr;
    // Equipping needs the backpack's own row for 1101, so it is picked out of the sorted rows.
    for (engine::Ref* object : *hub->sortItems(save->getBackPackData()->getDicPackItems())) {
        auto* row = static_cast<BackPackItemData*>(object);
        worn = row->getItemID() == 1101 ? row : worn;
    }
    ASSERT_NE(nullptr, worn);
    save->getBackPackData()->equip(worn, "1002", 0, false);
    EXPECT_EQ(2, hub->getBackPackItemNum(1101)) << "worn units are not counted";

    const struct {
        int id;
        int amount;
        // The pack holds 5 of 101. Of 1101 it holds 3 with one worn, so 2 pass and 3 do not. 9999
        // has no item record and is answered true even for 50.
        bool answer;
    } cases[] = {{101, 5, true}, {101, 6, false}, {1101, 2, true}, {1101, 3, false}, {9999, 50, true}};
    for (const auto& c : cases) {
        // Banners stay on the toast layer, so the previous row's one is cleared first.
        Toast::sharedToast()->getRootNode()->removeAllChildren();
        EXPECT_EQ(c.answer, hub->isEnoughVirNumber(1008, c.id, c.amount, true, 0)) << c.id << " x" << c.amount;
        const std::string name = DataCacheManager::shareManager()->getItemDataByID(c.id)
                                     ? tr(DataCacheManager::shareManager()->getItemDataByID(c.id)->getName())
                                     : "";
        EXPECT_EQ(c.answer ? std::vector<std::string>{} : std::vector<std::string>{name + tr("不足")}, toasts());
    }
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(203)) << "items never offer a top-up";
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(210));
}
