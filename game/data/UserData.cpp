/*
 * Builds an in-memory save with one role row per catalogue item, and answers lookups from those
 * rows and from fixed starting values. Callers run create first and init second; before init the
 * row array exists but is empty.
 */
#include "game/data/UserData.h"

#include "game/app/VZLeakUtils.h"
#include "game/data/RoleInfoData.h"

UserData::UserData() : m_ArrayRoleData(engine::Array::create())
{
    m_ArrayRoleData->retain();
    VZLeakUtils::share()->addClass("UserData");
}

UserData::~UserData()
{
    m_ArrayRoleData->release();
    VZLeakUtils::share()->removeClass("UserData");
}

UserData* UserData::create()
{
    UserData* save = new UserData();
    save->autorelease();
    return save;
}

// Appends without clearing, so it must run once per object; a second run would add each role
// again.
bool UserData::init()
{
    RoleInfoData* catalogue = RoleInfoData::create();
    for (engine::Ref* object : *catalogue->getArrayItemsData()) {
        RoleData* row = RoleData::create();
        row->setRoleID(static_cast<RoleInfoItemData*>(object)->getID());
        m_ArrayRoleData->addObject(row);
    }
    return true;
}

std::string UserData::getMissionByType(int type) const
{
    // Type 2 gives "8001"; a type other than 1 or 2 gives an empty string.
    return type == 1 ? "4001" : type == 2 ? "8001" : "";
}

std::string UserData::getChapter(int type) const
{
    return type == 1 ? "1" : type == 2 ? "1001" : "";
}

// Scans in catalogue order and returns the first match, still owned by the array, or null.
RoleData* UserData::getRoleDataByID(const std::string& id) const
{
    for (engine::Ref* object : *m_ArrayRoleData) {
        RoleData* row = static_cast<RoleData*>(object);
        if (row->getRoleID() == id) {
            return row;
        }
    }
    return nullptr;
}
