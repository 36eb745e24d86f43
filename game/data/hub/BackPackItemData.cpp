/*
 * Turns six consecutive text cells of a query row into one backpack row and moves the caller's
 * cursor past them. Construction and destruction each report the class name to the leak counter,
 * so the two calls have to stay paired.
 */
#include "game/data/hub/BackPackItemData.h"

#include "game/common/VZLeakUtils.h"

#include <cstdlib>

namespace {

// A NULL column arrives as a null pointer. Empty text in its place makes atoi give 0 and keeps the
// assignment to RoleID defined.
const char* cell(char** cells, int column)
{
    return cells[column] ? cells[column] : "";
}

} // namespace

BackPackItemData* BackPackItemData::create()
{
    return engine::createWithInit<BackPackItemData>();
}

BackPackItemData::BackPackItemData()
    : m_MainKey(1), m_ItemID(0), m_ItemNum(0), m_LV(0), m_RoleID("0"), m_EquipIndex(0)
{
    VZLeakUtils::share()->addClass("BackPackItemData");
}

BackPackItemData::~BackPackItemData()
{
    VZLeakUtils::share()->removeClass("BackPackItemData");
}

bool BackPackItemData::init()
{
    return true;
}

void BackPackItemData::initWith(char** cells, int& column)
{
    m_MainKey = std::atoi(cell(cells, column));
    m_ItemID = std::atoi(cell(cells, column + 1));
    m_ItemNum = std::atoi(cell(cells, column + 2));
    m_LV = std::atoi(cell(cells, column + 3));
    m_RoleID = cell(cells, column + 4);
    m_EquipIndex = std::atoi(cell(cells, column + 5));
    column += 6;
}
