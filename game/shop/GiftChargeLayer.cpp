/*
 * Answers questions about gift packs by passing them to GiftChargeData and turns a paid pack into
 * rewards. receiverChargeNoUI does the whole grant: it looks up the product, walks the pack's
 * reward fields through grantField and shows one message naming what was given. receiverCharge
 * adds the steps of an open screen around it, so the rewards themselves are granted in one place.
 */
#include "game/shop/GiftChargeLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/DataCacheManager.h"
#include "game/data/DataManager.h"
#include "game/data/RoleData.h"
#include "game/shop/GiftChargeData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "game/ui/WidgetHelpers.h"

#include <cstdlib>

namespace {

// One reward field "id:count" of a bought pack: granted, and its name appended to the message.
void grantField(const std::string& field, std::string& message)
{
    const std::vector<std::string> parts = split(field, ":");
    if (parts.size() < 2) {
        Log::sharedLog()->logInfo(3, "===GiftChargeLayer: reward \"%s\" skipped", field.c_str());
        return;
    }
    const int id = std::atoi(parts[0].c_str());
    // Id 0 marks a hero, with the hero id in place of the count: "0:12" makes hero 12 owned, while
    // "5:100" gives 100 of item 5 and adds its name and "*100" to the message.
    if (id == 0) {
        Log::sharedLog()->logInfo(3, "===findRole %s", parts[1].c_str());
        // ownHero gives null for a hero already owned, so the temporary role and the message
        // change only for a newly gained hero.
        if (RoleData* role = ShopGrant::ownHero(parts[1])) {
            DataManager::shareDataManager()->setTempRoleData(role);
            message += ShopGrant::heroName(parts[1]);
        }
        return;
    }
    // The table is asked even for currencies, which grantItem would accept without a record,
    // because the message below needs a catalogue name.
    if (!DataCacheManager::shareManager()->getItemDataByID(id) ||
        !ShopGrant::grantItem(id, std::atoi(parts[1].c_str()))) {
        return;
    }
    if (id <= 99) {
        Log::sharedLog()->logInfo(3, "=====>ver_item[0] %s", parts[0].c_str());
    }
    message += ShopGrant::itemName(id) + "*" + parts[1];
}

} // namespace

bool GiftChargeLayer::isViewToShow()
{
    return GiftChargeData::sharedManager()->isViewToShow();
}

bool GiftChargeLayer::isPageToShow(int index)
{
    return GiftChargeData::sharedManager()->isPageToShow(index);
}

bool GiftChargeLayer::isGiftToShow(int id)
{
    return GiftChargeData::sharedManager()->isGiftToShow(id);
}

int GiftChargeLayer::getHeroGiftByRoleId(const std::string& roleId)
{
    return GiftChargeData::sharedManager()->getHeroGiftByRoleId(roleId);
}

bool GiftChargeLayer::isGiftChargePay(const std::string& productId)
{
    return GiftChargeData::sharedManager()->isGiftChargePay(productId);
}

bool GiftChargeLayer::receiverChargeNoUI(const std::string& productId)
{
    Log::sharedLog()->logInfo(3, "===GiftChargeLayer::receiverChargeNoUI(%s)", productId.c_str());
    std::string data;
    std::string hero;
    if (!GiftChargeData::sharedManager()->receiverCharge(productId, data, hero)) {
        return false;
    }
    Log::sharedLog()->logInfo(3, "===receiverChargeNoUI:gift=%s", data.c_str());
    std::string message = VZLanguage::share()->getString("获得") + " ";
    const std::vector<std::string> fields = split(data, ";");
    // Rewards start at the fourth field: in "a;b;c;5:100;6:2" the first three are passed over, i =
    // 3 grants 5:100, and i = 4 adds a comma and grants 6:2.
    for (size_t i = 3; i < fields.size(); ++i) {
        if (i > 3) {
            message += ",";
        }
        grantField(fields[i], message);
    }
    // Posted after the reward loop, so a listener that reads the save finds the grants already
    // made.
    if (!hero.empty()) {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE",
                                                                   dictBuyHeroData(hero, nullptr));
    }
    Toast::sharedToast()->showSystemRemind(message);
    return true;
}

void GiftChargeLayer::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(productId), "libao_id");
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_libao", productId, uiId).trank(details);
}

void GiftChargeLayer::receiverCharge(const std::string& productId)
{
    Log::sharedLog()->logInfo(3, "===GiftChargeLayer::receiverCharge(%s)", productId.c_str());
    // When no pack has the product, nothing is reported and the screen stays open with its buying
    // flag unchanged.
    if (!receiverChargeNoUI(productId)) {
        return;
    }
    trankEvent(productId, getSourceId());
    setBuying(false);
    // Removal comes last because it may release this layer; members must not be touched after it.
    UIManager::shareManager()->removeUIByID(kUiId);
}
