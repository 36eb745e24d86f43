/*
 * Turns the host's payment and gift-code answers into rewards. payCallBack checks an answer
 * against the purchase ledger, picks one grant by payload or product id, and then updates the
 * recharge totals, the charge counts and the video count. Gift packs, the weekly pack and the
 * festival gift go through their screen when it is open and through a static grant otherwise.
 * Plain purchases are checked by grantPlain and shown by finishPlain. ckdCallBack is a separate
 * entry that grants its entries one by one.
 */
#include "game/shop/PurchaseGrants.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/ActivityText.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/host/PurchaseLedger.h"
#include "game/shop/ActivityLayer3.h"
#include "game/shop/AdUIManager.h"
#include "game/shop/GiftChargeLayer.h"
#include "game/shop/NewShopData.h"
#include "game/shop/NewShopLayer.h"
#include "game/shop/ShopGrant.h"
#include "game/shop/UIDiscountpacks.h"
#include "game/data/CityHooks.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIObject.h"

#include <cstdlib>

namespace {

const int kWeeklyPayload = 223;
const int kUiMainMenu = 3;
const int kGiftCodeIgnored = 3;

void logLine(const char* text)
{
    Log::sharedLog()->logInfo(3, "%s", text);
}

void remind(const std::string& text)
{
    Toast::sharedToast()->showSystemRemind(text);
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

UIManager* registry()
{
    return UIManager::shareManager();
}

// The source id of the screen an open wrapper carries (a placeholder's too), 0 without one.
int sourceIdOf(int uiId)
{
    UIObject* ui = registry()->getUIObject(uiId);
    engine::Layer* screen = screenOf<engine::Layer>(ui);
    return screen ? screen->getSourceId() : 0;
}

bool isFestivalGift(const std::string& productId)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
    return !elements.empty() && elements[1] == productId;
}

engine::Dictionary* payBack(const char* fun, const std::string& productId)
{
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(fun), "fun");
    payload->setObject(engine::String::create(productId), "productId");
    return payload;
}

} // namespace

void PurchaseGrants::payCallBack(bool ok, const std::string& productId, const std::string& payload, int money,
                                 int type)
{
    Log* log = Log::sharedLog();
    logLine("InterfaceManager::payCallBack()");
    log->logInfo(3, "success=%d", ok ? 1 : 0);
    log->logInfo(3, "productId=%s", productId.c_str());
    log->logInfo(3, "pay_load=%s", payload.c_str());
    log->logInfo(3, "money=%d", money);
    log->logInfo(3, "type=%d", type);
    logLine("InterfaceManager::payCallBack() ----- 1");
    // Posted before the outcome is looked at, so listeners also hear of failed answers and of
    // answers no purchase waits for; the notice is no proof of a grant.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_PAY_NOTICE");
    // A rewarded video has no purchase to wait for and skips the ledger through the short circuit.
    // For other types the ledger is asked before the ok check, so the waiting purchase of a failed
    // payment is taken too.
    const bool waited = type == kPayRewardedVideo || PurchaseLedger::sharedManager()->take(productId, payload);
    if (!ok) {
        remind(VZLanguage::share()->getString("购买失败"));
        return;
    }
    if (!waited) {
        log->logInfo(3, "InterfaceManager::payCallBack(): no purchase of %s (%s) waits, nothing granted",
                     productId.c_str(), payload.c_str());
        return;
    }
    logLine("InterfaceManager::payCallBack() ----- 4");
    // This must come before the product checks, since the weekly pack is known by its payload. The
    // branch returns early: it adds the money whatever the type, and passes over the menu hook,
    // the video count and saveChargeCountData.
    if (std::atoi(payload.c_str()) == kWeeklyPayload) {
        grantWeeklyPack();
        save()->addRechareTotal(money);
        return;
    }
    logLine("InterfaceManager::payCallBack() ----- 5");
    const bool festival = isFestivalGift(productId);
    logLine("InterfaceManager::payCallBack() ----- 7");
    // The gift-pack test wins over the festival test, so a product matching both is granted once,
    // as a gift pack.
    if (GiftChargeLayer::isGiftChargePay(productId)) {
        grantGiftPack(productId);
    } else if (festival) {
        grantFestivalGift(productId);
    } else {
        int itemId = 0;
        int count = 0;
        const bool granted = grantPlain(productId, payload, itemId, count);
        // A refused plain purchase ends here and leaves the totals and charge counts alone. A
        // video goes on even without a grant, because its placement still has to be completed and
        // the view counted.
        if (!granted && type != kPayRewardedVideo) {
            return;
        }
        finishPlain(granted, productId, itemId, count, type);
    }
    logLine("InterfaceManager::payCallBack() ----- 9");
    if (type == kPayRewardedVideo || type == kPayAdware) {
        // The hook runs only while the main menu is registered, for types 0 and 100000.
        if (registry()->hasUIObject(kUiMainMenu)) {
            CityHooks::shared().onAdware();
        }
    }
    // Money is added for type 1 alone: a video raises the watch count instead, and type 0 changes
    // neither.
    if (type == kPayRewardedVideo) {
        countVideo();
    } else if (type == kPayRecharge) {
        save()->addRechareTotal(money);
    }
    // Reached by gift packs, the festival gift, granted plain purchases and videos, but not by the
    // weekly pack.
    save()->saveChargeCountData(productId);
    logLine("InterfaceManager::payCallBack() ----- 10");
}

void PurchaseGrants::grantWeeklyPack()
{
    if (UIDiscountpacks* screen = screenOf<UIDiscountpacks>(registry()->getUIObject(UIDiscountpacks::kUiId))) {
        screen->RemoveUi("", false);
    } else {
        UIDiscountpacks::RemoveNoUi("", false);
    }
}

void PurchaseGrants::grantGiftPack(const std::string& productId)
{
    // One path or the other, not both: receiverCharge calls receiverChargeNoUI itself, so running
    // both would run the grant twice.
    if (GiftChargeLayer* screen = screenOf<GiftChargeLayer>(registry()->getUIObject(GiftChargeLayer::kUiId))) {
        screen->receiverCharge(productId);
    } else {
        GiftChargeLayer::receiverChargeNoUI(productId);
    }
}

// The open events screen grants the gift itself and redraws; without it the gift is granted here.
void PurchaseGrants::grantFestivalGift(const std::string& productId)
{
    if (registry()->hasUIObject(ActivityLayer3::kUiId)) {
        engine::NotificationCenter::getInstance()->postNotification("INT_PAY_BACK",
                                                                   payBack("receivechristmasGift", productId));
    } else {
        ActivityLayer3::receivechristmasGiftNoUI();
    }
}

bool PurchaseGrants::grantPlain(const std::string& productId, const std::string& payload, int& itemId, int& count)
{
    // The payload has the form "id_count". With "1_60" the purchase passes only if the catalogue
    // sells item 1 with a reward count of 60 for this product; "1_600" would be refused.
    const std::vector<std::string> fields = split(payload, "_");
    if (fields.size() < 2) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): payload \"%s\" names no item", payload.c_str());
        return false;
    }
    ShopItemData item;
    if (!NewShopData::sharedManager()->findShopProduct(productId, item) ||
        item.itemId != std::atoi(fields[0].c_str()) || item.getRewardCount() != std::atoi(fields[1].c_str())) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): payload \"%s\" is not what %s sells, refused",
                                  payload.c_str(), productId.c_str());
        return false;
    }
    // The granted values come from the catalogue record. They are written before the grant, so the
    // caller has them even when grantItem returns false; on the refusals above they keep the
    // caller's zeros.
    itemId = item.itemId;
    count = item.getRewardCount();
    return ShopGrant::grantItem(itemId, count);
}

// After the plain grant: a pending video is completed, any other grant is shown (and reported
// while the shop is open).
void PurchaseGrants::finishPlain(bool granted, const std::string& productId, int itemId, int count, int type)
{
    const std::string placeId = InterfaceManager::getPlaceId();
    // A video with a pending placement ends here, with neither the reward message nor the shop
    // event, whether or not an item was granted. Without a place id it is treated like a plain
    // purchase.
    if (type == kPayRewardedVideo && !placeId.empty()) {
        AdUIManager::sharedManager()->onAdFinish(placeId);
        // Cleared after the completion so that a later video answer does not complete the same
        // placement again.
        InterfaceManager::clearPlaceId();
        return;
    }
    if (!granted) {
        return;
    }
    remind(VZLanguage::share()->getString("获得") + " " + getFormateNumString(count) + ShopGrant::itemName(itemId));
    if (registry()->hasUIObject(NewShopLayer::kUiId)) {
        NewShopLayer::trankEvent(productId, sourceIdOf(NewShopLayer::kUiId));
    }
}

void PurchaseGrants::countVideo()
{
    AdUIManager* ads = AdUIManager::sharedManager();
    Log::sharedLog()->logInfo(3, "reward ad watch successed, add watch count !\t\t\t\t-1");
    // Runs once for each rewarded-video answer that gets past the ok check, also when no item was
    // granted. The count lives in the manager, which starts at 0 with the process.
    ads->setAdWatchCount(ads->getAdWatchCount() + 1);
    Log::sharedLog()->logInfo(3, "reward ad watch successed, add watch count !\t\t  \t-2     now :%d\t",
                              ads->getAdWatchCount());
}

void PurchaseGrants::ckdCallBack(bool ok, const std::string& data, const std::string& message)
{
    // On failure the host's own message is shown and the data is not read.
    if (!ok) {
        remind(message);
        return;
    }
    std::string text = VZLanguage::share()->getString("获得");
    const std::vector<std::string> entries = split(data, ";");
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        const std::vector<std::string> fields = split(entries[i], "_");
        const int id = std::atoi(fields[0].c_str());
        // An entry without a count, such as "5", reads as count 0 and is skipped below, while
        // "5_20" gives 20 of item 5.
        const int count = fields.size() > 1 ? std::atoi(fields[1].c_str()) : 0;
        if (entries[i].empty() || count < 1) {
            continue;
        }
        // Id 3 gets no grant and no name in the text. For other ids a refused grant skips just
        // that entry, and the ones after it are still tried.
        if (id != kGiftCodeIgnored) {
            if (!ShopGrant::grantCatalogued(id, count)) {
                continue;
            }
            text += ShopGrant::itemName(id) + "x" + getFormateNumString(count);
        }
        remind(text);
    }
}
