/*
 * Fills an equipment record from the static-data cache: the item fields are copied in, while the
 * base values are only pointed to.
 */
#include "game/data/hub/EquipData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"

EquipData::EquipData() : m_EquipLV(0), m_EquipBaseData(nullptr)
{
    VZLeakUtils::share()->addClass("EquipData");
}

EquipData::~EquipData()
{
    VZLeakUtils::share()->removeClass("EquipData");
}

EquipData* EquipData::create()
{
    return engine::createWithInit<EquipData>();
}

void EquipData::initWithID(int itemId)
{
    DataCacheManager* cache = DataCacheManager::shareManager();
    if (ItemData* item = cache->getItemDataByID(itemId)) {
        initWith(item);
    }
    // Assigned whether or not an item was found, so the link of an earlier id is not kept.
    m_EquipBaseData =
        static_cast<EquipBaseData*>(cache->getDicEquipBaseDataCache()->objectForKey(
            static_cast<intptr_t>(itemId)));
}
