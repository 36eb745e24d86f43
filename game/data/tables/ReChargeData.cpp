/*
 * Loads the recharge table into an array of packs, which the constructor creates before init() can
 * append to it.
 */
#include "game/data/tables/ReChargeData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/tables/ReChargeItemData.h"
#include "game/data/StaticTable.h"

namespace {

// The key cell plus the seven fields that ReChargeItemData::initWith() reads; a new column has to
// be added in both places.
const int kColumns = 8;

} // namespace

ReChargeData::ReChargeData() : m_ArrayReChargeData(nullptr)
{
    setArrayReChargeData(engine::Array::create());
    VZLeakUtils::share()->addClass("ReChargeData");
}

ReChargeData::~ReChargeData()
{
    setArrayReChargeData(nullptr);
    VZLeakUtils::share()->removeClass("ReChargeData");
}

ReChargeData* ReChargeData::create()
{
    return engine::createWithInit<ReChargeData>();
}

// An empty table still counts as success and leaves the array empty.
bool ReChargeData::init()
{
    StaticTable table("select * from recharge");
    table.forEachRow(2, kColumns, [this](char** cells, int& cursor) {
        ReChargeItemData* pack = ReChargeItemData::create();
        pack->initWith(cells, cursor);
        m_ArrayReChargeData->addObject(pack);
    });
    return true;
}
