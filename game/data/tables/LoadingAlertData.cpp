/*
 * Loads the tips of the loading table into an array created by the constructor, one item object
 * per row.
 */
#include "game/data/tables/LoadingAlertData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/tables/LoadingAlertItemData.h"
#include "game/data/StaticTable.h"

namespace {

// Must equal the cells LoadingAlertItemData::initWith() moves past: the key and the tip.
const int kColumns = 2;

} // namespace

LoadingAlertData::LoadingAlertData() : m_ArrayAlerts(nullptr)
{
    setArrayAlerts(engine::Array::create());
    VZLeakUtils::share()->addClass("LoadingAlertData");
}

LoadingAlertData::~LoadingAlertData()
{
    setArrayAlerts(nullptr);
    VZLeakUtils::share()->removeClass("LoadingAlertData");
}

LoadingAlertData* LoadingAlertData::create()
{
    return engine::createWithInit<LoadingAlertData>();
}

// Appends to the array and returns true even if no row was found.
bool LoadingAlertData::init()
{
    StaticTable table(" select * from loading ");
    table.forEachRow(2, kColumns, [this](char** cells, int& cursor) {
        LoadingAlertItemData* alert = LoadingAlertItemData::create();
        alert->initWith(cells, cursor);
        m_ArrayAlerts->addObject(alert);
    });
    return true;
}
