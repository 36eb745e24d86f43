/*
 * Holds the gift packs read from a JSON file and decides which are still offered. init() fills the
 * list; queries then take either a list index or a pack id, which are not interchangeable. What
 * hides a pack comes from three places: a bit mask in the user data, a UserDefault flag for pack 5
 * and hero ownership in the role data. isPageToShow() combines them, while receiverCharge() finds
 * the pack of a product and records it through markBought().
 */
#include "game/shop/store/GiftChargeData.h"

#include "engine/storage/UserDefault.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

namespace {

const char* const kFile = "data/gift.txt";
const char* const kFifthPackKey = "SCLB";
const size_t kLeastDescription = 4;
const int kFirstMaskBitPack = 6;
const int kLastMaskBitPack = 63;

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

RoleData* heroRow(const std::string& heroId)
{
    return save()->getRoleDataByID(heroId);
}

bool isHeroOwned(const std::string& heroId)
{
    RoleData* role = heroRow(heroId);
    return role && role->getISOwen();
}

// A hero pack is on offer while its hero has a save row and is not owned.
bool isHeroOnOffer(const std::string& heroId)
{
    RoleData* role = heroRow(heroId);
    return role && !role->getISOwen();
}

// The mask bit of a pack id; 0 for the packs without one.
uint64_t maskBit(int id)
{
    // Packs 2, 3 and 4 take the lowest three bits, so their values do not follow the
    // id-as-bit-number rule used from 6 up.
    switch (id) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 4;
    default:
        // Pack 6 gives 64. The upper bound keeps the shift inside 64 bits, and the cast must come
        // before the shift because a plain int would be too narrow.
        return id >= kFirstMaskBitPack && id <= kLastMaskBitPack ? uint64_t(1) << id : 0;
    }
}

bool isDescription(const std::vector<std::string>& fields, const std::string& productId)
{
    // The size test must come first: an empty or short text has no second field to compare.
    return fields.size() >= kLeastDescription && fields[1] == productId;
}

} // namespace

GiftChargeData* GiftChargeData::sharedManager()
{
    static GiftChargeData* gifts = new GiftChargeData();
    return gifts;
}

GiftChargeData::GiftChargeData()
{
    VZLeakUtils::share()->addClass("GiftChargeData");
    init();
}

GiftChargeData::~GiftChargeData()
{
    VZLeakUtils::share()->removeClass("GiftChargeData");
}

void GiftChargeData::init()
{
    // When the file or its platform array can't be read, the list stays empty and the lookups
    // answer false or -1.
    rapidjson::Document document;
    if (!readJsonDocument(kFile, true, document)) {
        return;
    }
    const rapidjson::Value* packs = readJsonPlatformAppTypeArray(document);
    if (!packs) {
        return;
    }
    for (const rapidjson::Value& pack : packs->GetArray()) {
        GiftItem item;
        item.id = std::atoi(jsonText(pack, "id", "-1").c_str());
        item.image = jsonText(pack, "image");
        item.data = jsonText(pack, "data");
        item.hero = jsonText(pack, "hero");
        item.alt = jsonText(pack, "alt");
        item.nameKey = jsonText(pack, "name_key");
        item.priceKey = jsonText(pack, "price_key");
        m_items.push_back(item);
    }
}

int GiftChargeData::getItemCount() const
{
    return static_cast<int>(m_items.size());
}

bool GiftChargeData::getItem(int index, GiftItem& out) const
{
    if (index < 0 || index >= getItemCount()) {
        return false;
    }
    out = m_items[index];
    return true;
}

int GiftChargeData::getIndexById(int id, GiftItem& out) const
{
    // The first match wins for a repeated id; without a match, out keeps its old content.
    for (int i = 0; i < getItemCount(); ++i) {
        if (m_items[i].id == id) {
            out = m_items[i];
            return i;
        }
    }
    return -1;
}

uint64_t GiftChargeData::boughtMask()
{
    // The mask is stored as decimal text, and an empty text parses as 0, meaning nothing bought.
    return std::strtoull(save()->getGiftChargeData().c_str(), nullptr, 10);
}

bool GiftChargeData::isPageToShow(const GiftItem& item) const
{
    // Packs 0, 1 and 5 are settled here and never reach the mask test below.
    switch (item.id) {
    case 0:
        return isHeroOnOffer("1001");
    case 1:
        return isHeroOnOffer("1003");
    case 5:
        return engine::UserDefault::getInstance()->getIntegerForKey(kFifthPackKey, 0) == 0;
    default:
        break;
    }
    // Owning the hero ends a pack only if it has no alternative description; with one, the pack
    // stays until its mask bit is set.
    if (!item.hero.empty() && item.alt.empty() && isHeroOwned(item.hero)) {
        return false;
    }
    return (boughtMask() & maskBit(item.id)) == 0;
}

bool GiftChargeData::isPageToShow(int index) const
{
    GiftItem item;
    return getItem(index, item) && isPageToShow(item);
}

bool GiftChargeData::isGiftToShow(int id) const
{
    GiftItem item;
    return getIndexById(id, item) >= 0 && isPageToShow(item);
}

bool GiftChargeData::isViewToShow() const
{
    for (const GiftItem& item : m_items) {
        if (isPageToShow(item)) {
            return true;
        }
    }
    return false;
}

int GiftChargeData::nextView(int index, int step) const
{
    // Steps past either end land on the opposite end: with 5 packs, 4 + 1 gives 0 and 0 - 1 gives
    // 4. Hidden packs are not skipped, and an empty list gives -1 backwards and 0 forwards.
    const int next = index + step;
    if (next < 0) {
        return getItemCount() - 1;
    }
    return next >= getItemCount() ? 0 : next;
}

int GiftChargeData::getHeroGiftByRoleId(const std::string& roleId) const
{
    for (int i = 0; i < getItemCount(); ++i) {
        if (m_items[i].hero == roleId) {
            // The first pack naming the hero decides; if it is hidden, later ones are not tried.
            return isPageToShow(m_items[i]) ? i : -1;
        }
    }
    return -1;
}

bool GiftChargeData::isGiftChargePay(const std::string& productId) const
{
    for (const GiftItem& item : m_items) {
        if (isDescription(split(item.data, ";"), productId)) {
            return true;
        }
    }
    return false;
}

std::string GiftChargeData::currentDescription(const GiftItem& item) const
{
    return !item.hero.empty() && !item.alt.empty() && isHeroOwned(item.hero) ? item.alt : item.data;
}

bool GiftChargeData::receiverCharge(const std::string& productId, std::string& data, std::string& hero)
{
    for (const GiftItem& item : m_items) {
        // Ownership is read at the moment of the call, so granting the hero beforehand would
        // select the alternative text. data and hero are written only on a match.
        const std::string description = currentDescription(item);
        if (isDescription(split(description, ";"), productId)) {
            markBought(item.id);
            data = description;
            hero = item.hero;
            return true;
        }
    }
    return false;
}

void GiftChargeData::markBought(int id)
{
    if (id == 5) {
        engine::UserDefault::getInstance()->setIntegerForKey(kFifthPackKey, 1);
        engine::UserDefault::getInstance()->flush();
        return;
    }
    const uint64_t bit = maskBit(id);
    if (bit != 0) {
        // The OR keeps earlier purchases: a mask of 1 plus pack 3, whose bit is 2, is saved as
        // "3".
        save()->saveGiftChargeData(std::to_string(boughtMask() | bit));
    }
}

int GiftChargeData::getRandomPage() const
{
    std::vector<int> visible;
    for (int i = 0; i < getItemCount(); ++i) {
        if (isPageToShow(m_items[i])) {
            visible.push_back(i);
        }
    }
    // Without this exit the modulo below would divide by zero.
    if (visible.empty()) {
        return -1;
    }
    const int count = static_cast<int>(visible.size());
    // The draw picks a place among the visible packs, then maps it to a list index: with visible
    // packs 1 and 4, a draw of 7 gives place 1 and returns 4.
    const int page = visible[lrand48() % count];
    Log::sharedLog()->logInfo(3, "count:%d,randomnum:%d:", count, page);
    return page;
}
