/*
 * Loads the hero table into an array and looks heroes up by their text ID with a linear search.
 */
#include "game/data/tables/RoleInfoData.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

namespace {

// The key cell plus the sixteen fields of RoleInfoItemData::initWith().
const int kColumns = 17;

} // namespace

RoleInfoData::RoleInfoData() : m_ArrayItemsData(engine::Array::create())
{
    // The member is assigned directly rather than through its setter, so this retain is what the
    // release in the destructor balances.
    m_ArrayItemsData->retain();
    VZLeakUtils::share()->addClass("RoleInfoData");
}

RoleInfoData::~RoleInfoData()
{
    m_ArrayItemsData->release();
    VZLeakUtils::share()->removeClass("RoleInfoData");
}

RoleInfoData* RoleInfoData::create()
{
    return engine::createWithInit<RoleInfoData>();
}

bool RoleInfoData::init()
{
    StaticTable table("select * from roleinfo");
    table.forEachRow(2, kColumns, [this](char** cells, int& cursor) {
        RoleInfoItemData* item = RoleInfoItemData::create();
        item->initWith(cells, cursor);
        m_ArrayItemsData->addObject(item);
    });
    return true;
}

// The returned item still belongs to the array; a caller that outlives the catalogue must retain
// it.
RoleInfoItemData* RoleInfoData::getRoleInfoItemData(const std::string& heroId) const
{
    for (engine::Ref* object : *m_ArrayItemsData) {
        RoleInfoItemData* item = static_cast<RoleInfoItemData*>(object);
        if (item->getID() == heroId) {
            return item;
        }
    }
    return nullptr;
}

bool RoleInfoData::isCatalogueHero(const std::string& heroId)
{
    // The digit test comes first, so other text is rejected without reading the whole table.
    return isDigitText(heroId) && create()->getRoleInfoItemData(heroId) != nullptr;
}
