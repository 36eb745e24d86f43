/*
 * Computes a group's attribute values from three parallel lists: types, bases and growths. After
 * initWith has read the lists, each update method walks the types, fetches the item of that type
 * and overwrites its value, so the items show the result of whichever update ran last. Star
 * bonuses come from the up-star row whose key equals the group id, and the saved star from the
 * hero with that same id. getAttrByStarLV is the exception: it works on new items and leaves the
 * group's own values alone.
 */
#include "game/data/hub/VZAttrGroupData.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleAttrPercent.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/tables/UpStarRoleData.h"
#include "game/data/battle/VZAttrItemData.h"

namespace {

// Cells per row; the lists sit in cells 2 to 4.
const int kColumns = 5;

const UpStarRoleData* upStarRowOf(const std::string& id)
{
    return static_cast<UpStarRoleData*>(
        DataCacheManager::shareManager()->getDicStarData()->objectForKey(id));
}

// Entry i of a star list; a group may list more attributes than the row has terms.
float termAt(const std::vector<float>& terms, size_t index)
{
    return index < terms.size() ? terms[index] : 0.0f;
}

int starFormula(const VZAttrItemData* item, int level, int stars, float multiplier)
{
    // Example: base 100, growth 10, star base 20, star growth 2, level 5, 3 stars. The sum is 100
    // + 60 + 4 x (10 + 6) = 224, and multiplier 1.5 gives 336. The fraction is cut once, after
    // multiplying.
    const float sum = item->base + stars * item->starBase +
        (level - 1) * (item->growth + stars * item->starGrowth);
    return static_cast<int>(sum * multiplier);
}

} // namespace

VZAttrGroupData::VZAttrGroupData() : m_items(engine::Dictionary::create())
{
    // The dictionary exists from construction until the destructor releases it, so the methods use
    // it without a null check.
    m_items->retain();
    VZLeakUtils::share()->addClass("VZAttrGroupData");
}

VZAttrGroupData::~VZAttrGroupData()
{
    m_items->release();
    VZLeakUtils::share()->removeClass("VZAttrGroupData");
}

VZAttrGroupData* VZAttrGroupData::create()
{
    return engine::createWithInit<VZAttrGroupData>();
}

bool VZAttrGroupData::init()
{
    return true;
}

void VZAttrGroupData::initWith(const std::string& id)
{
    m_ID = id;
    // The type list stays empty, and the update loops then do nothing.
    if (id.empty()) {
        return;
    }
    StaticTable table("select * from attr_group where id = " + DBUtil::quoteText(id));
    table.firstRow(kColumns, [this](char** cells, int& cursor) {
        // Position i in the three lists describes one attribute. The type list sets how many there
        // are; a shorter base or growth list is filled up with 0 by termAt.
        m_types = getArrayInteger(StaticTable::text(cells, cursor + 2));
        m_bases = getArrayFloat(StaticTable::text(cells, cursor + 3));
        m_growths = getArrayFloat(StaticTable::text(cells, cursor + 4));
    });
}

// Creates the item on first use and returns the same one afterwards. Base, growth and star terms
// are copied only at creation, so the up-star row has to be in the cache before the first update;
// later changes to it are not picked up. The index must be below the number of types, and a type
// listed twice shares the item built from its first position.
VZAttrItemData* VZAttrGroupData::itemAt(size_t index)
{
    const intptr_t type = m_types[index];
    VZAttrItemData* item = static_cast<VZAttrItemData*>(m_items->objectForKey(type));
    if (!item) {
        item = VZAttrItemData::create();
        item->type = m_types[index];
        item->base = termAt(m_bases, index);
        item->growth = termAt(m_growths, index);
        if (const UpStarRoleData* row = upStarRowOf(m_ID)) {
            item->starBase = termAt(row->StarBase, index);
            item->starGrowth = termAt(row->StarGrowth, index);
        }
        m_items->setObject(item, type);
    }
    return item;
}

void VZAttrGroupData::updateWithLV(int level, float multiplier)
{
    const RoleData* saved = DataManager::shareDataManager()->getUserData()->getRoleDataByID(m_ID);
    // A group whose id is no saved hero is computed with 0 stars.
    updateWithLVAndStar(level, saved ? saved->getStar() : 0, multiplier);
}

void VZAttrGroupData::updateWithLVAndStar(int level, int stars, float multiplier)
{
    for (size_t i = 0; i < m_types.size(); ++i) {
        VZAttrItemData* item = itemAt(i);
        item->value = starFormula(item, level, stars, multiplier);
    }
}

void VZAttrGroupData::updateHeroWithLV(int level, int missionType)
{
    const BattleAttrPercent* battle = BattleAttrPercent::current();
    // All three conditions are needed; otherwise the plain level value is kept.
    const bool scaled = missionType == 3 && battle && battle->hasMissionData();
    if (scaled) {
        const char* const lines[] = {"VZAttrGroupData %s attack add:%d",
                                     "VZAttrGroupData %s defence add:%d",
                                     "VZAttrGroupData %s life add:%d"};
        for (int type = 0; type < 3; ++type) {
            Log::sharedLog()->logInfo(3, lines[type], m_ID.c_str(),
                                      BattleAttrPercent::percentOf(type));
        }
    }
    for (size_t i = 0; i < m_types.size(); ++i) {
        VZAttrItemData* item = itemAt(i);
        int value = static_cast<int>(item->base + (level - 1) * item->growth);
        if (scaled) {
            // Scales the already truncated value, so fractions are cut twice: 10.9 becomes 10, and
            // 150 percent of that is 15, not 16.
            value = static_cast<int>(value * (BattleAttrPercent::percentOf(item->type) * 0.01));
        }
        item->value = value;
    }
}

void VZAttrGroupData::updateEndModeWithLV(int level)
{
    for (size_t i = 0; i < m_types.size(); ++i) {
        VZAttrItemData* item = itemAt(i);
        // Growth counts from level 1 on, unlike in the other updates: base 100 and growth 10 at
        // level 5 give 150, where updateHeroWithLV gives 140 before scaling.
        item->value = static_cast<int>(item->base + level * item->growth);
    }
}

engine::Dictionary* VZAttrGroupData::getAttrByStarLV(int starDelta) const
{
    engine::Dictionary* values = engine::Dictionary::create();
    const UpStarRoleData* row = upStarRowOf(m_ID);
    const RoleData* saved = DataManager::shareDataManager()->getUserData()->getRoleDataByID(m_ID);
    // Without an up-star row or a saved hero the caller gets an empty dictionary, not null.
    if (!row || !saved) {
        return values;
    }
    for (size_t i = 0; i < m_types.size(); ++i) {
        VZAttrItemData* item = VZAttrItemData::create();
        item->type = m_types[i];
        item->base = termAt(m_bases, i);
        item->growth = termAt(m_growths, i);
        item->starBase = termAt(row->StarBase, i);
        item->starGrowth = termAt(row->StarGrowth, i);
        // Uses the hero's saved level and no multiplier; a delta of 0 gives the values at the
        // present star.
        item->value = starFormula(item, saved->getLV(), saved->getStar() + starDelta, 1.0f);
        values->setObject(item, static_cast<intptr_t>(m_types[i]));
    }
    return values;
}
