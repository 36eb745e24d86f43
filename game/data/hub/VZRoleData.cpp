/*
 * Turns a role id into a set of named animations. The id picks a plist, the shared animation cache
 * supplies its parsed dictionary, and each entry becomes a VZAnimateData stored under the entry's
 * own key. create() gives an object with an empty set, so initWithID must run before the
 * animations are of use.
 */
#include "game/data/hub/VZRoleData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZAnimateData.h"

VZRoleData::VZRoleData()
{
    engine::assignRetained(m_animations, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZRoleData");
}

VZRoleData::~VZRoleData()
{
    m_animations->release();
    VZLeakUtils::share()->removeClass("VZRoleData");
}

VZRoleData* VZRoleData::create()
{
    return engine::createWithInit<VZRoleData>();
}

bool VZRoleData::init()
{
    return true;
}

void VZRoleData::initWithID(const std::string& roleId)
{
    m_roleId = roleId;
    const std::string fileName = roleId + "Data.plist";
    DataCacheManager* cache = DataCacheManager::shareManager();
    engine::Dictionary* file =
        dynamic_cast<engine::Dictionary*>(cache->getDicAnimateDataCache()->objectForKey(fileName));
    if (!file) {
        file = cache->addAnimateData(fileName);
    }
    // Without a file the role id stays set and the animations stay empty.
    if (!file) {
        return;
    }
    for (const auto& element : *file) {
        engine::Dictionary* entry = dynamic_cast<engine::Dictionary*>(element.getObject());
        if (!entry) {
            continue;
        }
        VZAnimateData* animation = VZAnimateData::create();
        animation->initWith(entry, element.getStrKey(), roleId);
        m_animations->setObject(animation, element.getStrKey());
    }
}
