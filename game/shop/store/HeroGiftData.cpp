/*
 * Picks the hero gift to advertise by walking the platform's entries in file order and stopping at
 * the first one the gift charge data answers for. The getters then return that entry's texts.
 */
#include "game/shop/store/HeroGiftData.h"

#include "game/common/JsonConfig.h"
#include "game/common/VZLeakUtils.h"
#include "game/shop/store/GiftChargeData.h"

namespace {

const char* const kFile = "data/gift_hero.txt";

} // namespace

HeroGiftData* HeroGiftData::create()
{
    return engine::createWithInit<HeroGiftData>();
}

HeroGiftData::HeroGiftData()
{
    VZLeakUtils::share()->addClass("HeroGiftData");
}

HeroGiftData::~HeroGiftData()
{
    VZLeakUtils::share()->removeClass("HeroGiftData");
}

bool HeroGiftData::init()
{
    rapidjson::Document document;
    if (!readJsonDocument(kFile, false, document)) {
        return false;
    }
    const rapidjson::Value* entries = readJsonPlatformAppTypeArray(document);
    if (!entries) {
        return false;
    }
    for (const rapidjson::Value& entry : entries->GetArray()) {
        m_heroId = jsonText(entry, "heroId");
        m_giftName = jsonText(entry, "name");
        // Zero counts as a match; only a negative answer moves on to the next entry, which
        // overwrites both fields.
        if (GiftChargeData::sharedManager()->getHeroGiftByRoleId(m_heroId) >= 0) {
            return true;
        }
    }
    return false;
}
