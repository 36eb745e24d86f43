/*
 * Turns the host's payment and gift-code answers into items in the save. A paid answer is first
 * checked against the purchase ledger, then one save transaction takes the purchase, writes the
 * totals and grants the goods; toasts and the main menu follow once that has held. An answer that
 * could not be settled goes to the owed list, which is tried again before each new paid answer.
 * Video answers leave this path early and complete the waiting placement, and gift codes are
 * granted entry by entry without the ledger.
 */
#include "game/shop/store/PurchaseGrants.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/host/PurchaseLedger.h"
#include "game/shop/activities/ActivityLayer3.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/shop/ShopGrant.h"
#include "game/shop/store/UIDiscountpacks.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

const int kWeeklyPayload = 223;
const int kUiMainMenu = 3;
const int kGiftCodeIgnored = 3;
// Ids up to this one are checked against the currency ceiling before a gift code grants them;
// higher ids skip that check.
const int kLastCurrencyId = 99;
const char kOwedText[] = "购买的物品暂时无法发放，稍后会自动补发";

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

// Just the leading number of the payload counts, so "223" matches and "1_200" reads as 1 and does
// not. keepBooks and grantPaid both ask here, so they agree on which answers are weekly packs.
bool isWeeklyPack(const std::string& payload)
{
    return std::atoi(payload.c_str()) == kWeeklyPayload;
}

bool isFestivalGift(const std::string& productId)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
    return !elements.empty() && elements[1] == productId;
}

// The body of an INT_PAY_BACK notice: "fun" names the method the listener is to run, "productId"
// the product that was paid for.
engine::Dictionary* payBack(const char* fun, const std::string& productId)
{
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(fun), "fun");
    payload->setObject(engine::String::create(productId), "productId");
    return payload;
}

void logAnswer(bool ok, const std::string& productId, const std::string& payload, int money, int type)
{
    Log* log = Log::sharedLog();
    logLine("InterfaceManager::payCallBack()");
    log->logInfo(3, "success=%d", ok ? 1 : 0);
    log->logInfo(3, "productId=%s", productId.c_str());
    log->logInfo(3, "pay_load=%s", payload.c_str());
    log->logInfo(3, "money=%d", money);
    log->logInfo(3, "type=%d", type);
    logLine("InterfaceManager::payCallBack() ----- 1");
}

// The leading decimal integer of a field, when there is one and it fits an int.
bool leadingInt(const std::string& field, int& out)
{
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number fail.
    errno = 0;
    const long value = std::strtol(field.c_str(), &end, 10);
    // No digits leave end at the start of the field. The int limits are tested as well because
    // long may be wider than int: 3000000000 can pass strtol and still not fit. Text after the
    // digits is accepted, so "12a" gives 12.
    if (end == field.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

void tellMainMenu()
{
    if (registry()->hasUIObject(kUiMainMenu)) {
        CityHooks::shared().onAdware();
    }
}

} // namespace

// Announces every answer with EVENT_PAY_NOTICE, then splits three ways: failure, rewarded video,
// paid product. A product that cannot be granted now ends up in the owed list, so the answer is
// not lost when the save fails.
void PurchaseGrants::payCallBack(bool ok, const std::string& productId, const std::string& payload, int money,
                                 int type)
{
    logAnswer(ok, productId, payload, money, type);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_PAY_NOTICE");
    if (!ok) {
        // A failed purchase no longer waits, so its ledger entry is taken and a later answer for
        // it finds nothing to grant. A video is not recorded there and has nothing to take.
        if (type != kPayRewardedVideo) {
            PurchaseLedger::sharedManager()->take(productId, payload);
        }
        remind(VZLanguage::share()->getString("购买失败"));
        return;
    }
    logLine("InterfaceManager::payCallBack() ----- 4");
    if (type == kPayRewardedVideo) {
        videoAnswer(productId);
        return;
    }
    // Older debts go first. The new answer is not in the list yet, so it is tried once here and
    // joins the list only if its own grant fails.
    grantOwed();
    const PaidAnswer answer{productId, payload, money, type};
    if (grantAnswer(answer) == Outcome::Owed) {
        owe(answer);
    }
    logLine("InterfaceManager::payCallBack() ----- 10");
}

// The reward is the waiting placement's own, paid by the video manager; the answer's product and
// payload grant nothing.
void PurchaseGrants::videoAnswer(const std::string& productId)
{
    const std::string placeId = InterfaceManager::getPlaceId();
    if (placeId.empty()) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): no video waits for this answer, nothing granted");
        return;
    }
    AdUIManager::sharedManager()->onAdFinish(placeId);
    // Clearing the placement makes the reward a single one: a second answer for the same video
    // finds an empty id and stops at the check above.
    InterfaceManager::clearPlaceId();
    tellMainMenu();
    countVideo();
    save()->saveChargeCountData(productId);
}

// Tries each stored answer once and keeps those that are still owed. Granted answers drop out, and
// so do those whose purchase no longer waits in the ledger.
void PurchaseGrants::grantOwed()
{
    const std::vector<PaidAnswer> owed = OwedPurchases::load();
    std::vector<PaidAnswer> left;
    for (const PaidAnswer& answer : owed) {
        if (grantAnswer(answer) == Outcome::Owed) {
            left.push_back(answer);
        }
    }
    // The new list can only be a shorter copy of the old one, so equal sizes mean nothing was
    // settled and the write is skipped. With 3 owed and 1 granted, the remaining 2 are stored.
    if (left.size() != owed.size()) {
        OwedPurchases::store(left);
    }
}

// Settles one answer and reports how it went. Owed asks the caller to keep the answer for another
// try; Granted and NotWaited both mean it is finished with.
PurchaseGrants::Outcome PurchaseGrants::grantAnswer(const PaidAnswer& answer)
{
    PurchaseLedger* ledger = PurchaseLedger::sharedManager();
    const int waiting = ledger->waiting(answer.productId, answer.payload);
    // An unreadable record is not the same as no purchase: the player may well have paid, so the
    // answer is kept. It has to be told apart before the test for 0, which drops the answer for
    // good.
    if (waiting == PurchaseLedger::kUnreadable) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): the purchase record cannot be read, %s (%s) is "
                                     "owed",
                                  answer.productId.c_str(), answer.payload.c_str());
        return Outcome::Owed;
    }
    if (waiting == 0) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): no purchase of %s (%s) waits, nothing granted",
                                  answer.productId.c_str(), answer.payload.c_str());
        return Outcome::NotWaited;
    }
    // The books before the grant: a pack shows what it gave, so its grant is the last write.
    PlainGrant plain;
    // The three steps are chained with &&, so the first one that fails stops the rest and the
    // transaction does not hold. The purchase is taken inside it too: taken outside, a failed
    // grant would leave nothing waiting for the retry.
    if (!SaveTransaction::run([&] {
            return ledger->take(answer.productId, answer.payload) && keepBooks(answer) && grantPaid(answer, plain);
        })) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): the grant of %s (%s) did not hold, it is owed",
                                  answer.productId.c_str(), answer.payload.c_str());
        return Outcome::Owed;
    }
    // Reached only after the transaction has held, so the player is not shown goods that were not
    // kept.
    afterGrant(answer, plain);
    return Outcome::Granted;
}

// Used for a fresh answer only. Answers that grantOwed fails to settle stay in the list without
// another toast.
void PurchaseGrants::owe(const PaidAnswer& answer)
{
    OwedPurchases::add(answer);
    remind(VZLanguage::share()->getString(kOwedText));
}

// Picks the kind of goods: the payload decides first, then the product id, and the catalogue takes
// what is left. Only grantPlain fills plain; for the packs its count stays 0.
bool PurchaseGrants::grantPaid(const PaidAnswer& answer, PlainGrant& plain)
{
    if (isWeeklyPack(answer.payload)) {
        return grantWeeklyPack();
    }
    logLine("InterfaceManager::payCallBack() ----- 5");
    if (GiftChargeLayer::isGiftChargePay(answer.productId)) {
        return grantGiftPack(answer.productId);
    }
    if (isFestivalGift(answer.productId)) {
        return grantFestivalGift(answer.productId);
    }
    logLine("InterfaceManager::payCallBack() ----- 7");
    return grantPlain(answer.productId, answer.payload, plain);
}

// The weekly pack adds the money to the recharge totals whatever the type, and is not counted.
bool PurchaseGrants::keepBooks(const PaidAnswer& answer)
{
    const bool weekly = isWeeklyPack(answer.payload);
    // A type 1 answer with money 6 adds 6 to the totals, while a type 0 answer adds nothing unless
    // it is the weekly pack. A failed write returns false and with it undoes the whole grant.
    if ((weekly || answer.type == kPayRecharge) && !save()->addRechareTotal(answer.money)) {
        return false;
    }
    return weekly || save()->saveChargeCountData(answer.productId);
}

// What the player sees of a kept grant: a plain grant is shown (and reported while the shop is
// open); type 0 tells the main menu.
void PurchaseGrants::afterGrant(const PaidAnswer& answer, const PlainGrant& plain)
{
    logLine("InterfaceManager::payCallBack() ----- 9");
    // A count of 0 means that a pack was granted, which has its own display, so no toast is added
    // for it here.
    if (plain.count > 0) {
        remind(VZLanguage::share()->getString("获得") + " " + getFormateNumString(plain.count) +
               ShopGrant::itemName(plain.itemId));
        if (registry()->hasUIObject(NewShopLayer::kUiId)) {
            NewShopLayer::trankEvent(answer.productId, sourceIdOf(NewShopLayer::kUiId));
        }
    }
    if (answer.type == kPayAdware) {
        tellMainMenu();
    }
}

// The open screen also reports the sale and closes itself; without it the pack is granted straight
// from the pack record. The product id is left empty because the record names the product itself.
bool PurchaseGrants::grantWeeklyPack()
{
    if (UIDiscountpacks* screen = screenOf<UIDiscountpacks>(registry()->getUIObject(UIDiscountpacks::kUiId))) {
        return screen->RemoveUi("", false);
    }
    // RemoveNoUi returns the product id of the granted pack, or an empty string when it was not
    // granted.
    return !UIDiscountpacks::RemoveNoUi("", false).empty();
}

bool PurchaseGrants::grantGiftPack(const std::string& productId)
{
    if (GiftChargeLayer* screen = screenOf<GiftChargeLayer>(registry()->getUIObject(GiftChargeLayer::kUiId))) {
        return screen->receiverCharge(productId);
    }
    return GiftChargeLayer::receiverChargeNoUI(productId);
}

// The open events screen grants the gift itself and redraws; without it the gift is granted here.
// Either way the gift was granted when its mark is set now.
bool PurchaseGrants::grantFestivalGift(const std::string& productId)
{
    // The mark must be tested before the grant because the same mark is read afterwards as proof
    // of success. Already set, it would report a grant that did not take place.
    if (save()->getIsChristmasGift() == 1) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): the festival gift was granted already");
        return false;
    }
    // The mark is read as soon as the notice has been posted, so the listener has to finish its
    // grant inside postNotification; a delayed grant would count as failed.
    if (registry()->hasUIObject(ActivityLayer3::kUiId)) {
        engine::NotificationCenter::getInstance()->postNotification("INT_PAY_BACK",
                                                                   payBack("receivechristmasGift", productId));
    } else {
        ActivityLayer3::receivechristmasGiftNoUI();
    }
    return save()->getIsChristmasGift() == 1;
}

// Grants what the catalogue sells under the product id. The payload has the form "id_count" and
// serves as a cross-check, not as the source of the amount.
bool PurchaseGrants::grantPlain(const std::string& productId, const std::string& payload, PlainGrant& plain)
{
    const std::vector<std::string> fields = split(payload, "_");
    if (fields.size() < 2) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): payload \"%s\" names no item", payload.c_str());
        return false;
    }
    ShopItemData item;
    // The lookup comes first because it fills item for the two comparisons. If the product sells
    // 200 of item 1, "1_200" passes while "1_900" and "2_200" are refused.
    if (!NewShopData::sharedManager()->findShopProduct(productId, item) ||
        item.itemId != std::atoi(fields[0].c_str()) || item.getRewardCount() != std::atoi(fields[1].c_str())) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::payCallBack(): payload \"%s\" is not what %s sells, refused",
                                  payload.c_str(), productId.c_str());
        return false;
    }
    // Filled before the grant is known to succeed, which does no harm: afterGrant reads it only
    // once the transaction has held.
    plain = {item.itemId, item.getRewardCount()};
    return ShopGrant::grantItem(plain.itemId, plain.count);
}

void PurchaseGrants::countVideo()
{
    AdUIManager* ads = AdUIManager::sharedManager();
    Log::sharedLog()->logInfo(3, "reward ad watch successed, add watch count !\t\t\t\t-1");
    ads->setAdWatchCount(ads->getAdWatchCount() + 1);
    Log::sharedLog()->logInfo(3, "reward ad watch successed, add watch count !\t\t  \t-2     now :%d\t",
                              ads->getAdWatchCount());
}

// Each entry stands alone: one that is skipped does not stop the rest. The text grows along the
// way, so for two granted entries the first toast names one item and the second toast names both.
void PurchaseGrants::ckdCallBack(bool ok, const std::string& data, const std::string& message)
{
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
        if (grantCodeEntry(entries[i], text)) {
            remind(text);
        }
    }
}

// An entry is shown after its grant (id 3 grants nothing and is shown too); an empty entry, a
// count below 1, a number that does not fit an int, an item the table lacks and a currency the
// count would carry past its ceiling are skipped.
bool PurchaseGrants::grantCodeEntry(const std::string& entry, std::string& text)
{
    const std::vector<std::string> fields = split(entry, "_");
    int id = 0;
    int count = 0;
    // The field count is tested before fields[1] is read. Testing the count ahead of the id also
    // means that "3_0" is skipped although id 3 needs no grant.
    if (entry.empty() || fields.size() < 2 || !leadingInt(fields[1], count) || count < 1) {
        return false;
    }
    if (!leadingInt(fields[0], id)) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::ckdCallBack(): entry \"%s\" names no item", entry.c_str());
        return false;
    }
    // Nothing is added to the text for this id, yet true makes the caller show what has been
    // gathered so far.
    if (id == kGiftCodeIgnored) {
        return true;
    }
    // The ceiling is asked before the grant so that an entry is either granted in full or skipped,
    // not cut down to what fits.
    if (id <= kLastCurrencyId && !save()->fitsVirNumber(id, count)) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::ckdCallBack(): %d of currency %d would pass its ceiling, "
                                     "skipped",
                                  count, id);
        return false;
    }
    if (!ShopGrant::grantCatalogued(id, count)) {
        return false;
    }
    text += ShopGrant::itemName(id) + "x" + getFormateNumString(count);
    return true;
}
