/*
 * Checks a reward against the catalogue and then passes it to DataManager, whose result tells
 * whether it was kept. Items go through grantItem, with grantCatalogued as a stricter door in
 * front of it; heroes go through heroRow and then ownHero. The class holds no state, so calls need
 * no order.
 */
#include "game/shop/ShopGrant.h"

#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"

#include <algorithm>
#include <cctype>

namespace {

const int kLastCurrencyId = 99;

bool isDigits(const std::string& text)
{
    // all_of is true for an empty range, hence the separate test. The unsigned char matters
    // because isdigit is undefined for negative values, which bytes of non-ASCII text can be.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

bool ShopGrant::grantItem(int id, int count)
{
    if (id < 1 || count < 1) {
        Log::sharedLog()->logInfo(3, "ShopGrant: nothing to grant for item %d count %d", id, count);
        return false;
    }
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(id);
    // Ids 1 to 99 pass without a record: currency 5 is granted as a bare item, while an unlisted
    // 150 is refused.
    if (!record && id > kLastCurrencyId) {
        Log::sharedLog()->logInfo(3, "ShopGrant: item %d is not in the item table", id);
        return false;
    }
    // A fresh item is filled so that the count is not written into the shared catalogue record. Id
    // and count are set after initWith, so the reward's values stand over the copied ones.
    ItemData* item = ItemData::create();
    if (record) {
        item->initWith(record);
    }
    item->setID(id);
    item->setItemNum(count);
    return DataManager::shareDataManager()->grantItem(item);
}

bool ShopGrant::grantCatalogued(int id, int count)
{
    // The fixed count of 1 makes this a test of the id alone; a bad count is left for grantItem to
    // refuse and log.
    if (!isCatalogued(id, 1)) {
        Log::sharedLog()->logInfo(3, "ShopGrant: reward item %d is not in the item table, skipped", id);
        return false;
    }
    return grantItem(id, count);
}

bool ShopGrant::isCatalogued(int id, int count)
{
    return count >= 1 && (id == 1 || id == 2 || DataCacheManager::shareManager()->getItemDataByID(id));
}

std::string ShopGrant::itemName(int id)
{
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(id);
    return record ? VZLanguage::share()->getString(record->getName()) : "";
}

std::string ShopGrant::heroName(const std::string& heroId)
{
    RoleInfoItemData* info = RoleInfoData::create()->getRoleInfoItemData(heroId);
    return VZLanguage::share()->getString(info ? info->getName() : heroId);
}

RoleData* ShopGrant::heroRow(const std::string& heroId)
{
    // The digit test comes first, so text that is no number is not looked up in the catalogue.
    if (!isDigits(heroId) || !RoleInfoData::create()->getRoleInfoItemData(heroId)) {
        Log::sharedLog()->logInfo(3, "ShopGrant: \"%s\" is no hero of the catalogue", heroId.c_str());
        return nullptr;
    }
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(heroId);
    if (!role) {
        Log::sharedLog()->logInfo(3, "ShopGrant: hero %s has no save row", heroId.c_str());
    }
    return role;
}

RoleData* ShopGrant::ownHero(const std::string& heroId)
{
    RoleData* role = heroRow(heroId);
    // Null therefore also means "already owned": a non-null result tells the caller that the hero
    // was gained by this very call.
    if (!role || role->getISOwen() || !DataManager::shareDataManager()->ownHero(role)) {
        return nullptr;
    }
    return role;
}
