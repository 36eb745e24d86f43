/*
 * Loads the whole achievement table into one array as part of create(), each row read by an
 * AchievementsItemData. An empty table still gives a valid object with an empty array.
 */
#include "game/data/tables/AchievementsData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

namespace {

// Must equal the number of cells AchievementsItemData::initWith consumes per row.
const int kColumns = 5;

} // namespace

AchievementsData::AchievementsData() : m_ArrayAchievementsData(nullptr)
{
    setArrayAchievementsData(engine::Array::create());
    VZLeakUtils::share()->addClass("AchievementsData");
}

AchievementsData::~AchievementsData()
{
    // Setting null through the retaining setter gives up the array's reference.
    setArrayAchievementsData(nullptr);
    VZLeakUtils::share()->removeClass("AchievementsData");
}

AchievementsData* AchievementsData::create()
{
    return engine::createWithInit<AchievementsData>();
}

bool AchievementsData::init()
{
    StaticTable table("select * from achievements_free");
    table.forEachRow(2, kColumns, [this](char** cells, int& cursor) {
        AchievementsItemData* achievement = AchievementsItemData::create();
        achievement->initWith(cells, cursor);
        m_ArrayAchievementsData->addObject(achievement);
    });
    return true;
}
