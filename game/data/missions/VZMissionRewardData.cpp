/*
 * Reads a mission's win reward from its table row by id. The columns are taken by position from a
 * "select *", so their order in the table matters. When no row matches, the id is still set and a
 * new object keeps its zero amounts.
 */
#include "game/data/missions/VZMissionRewardData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

#include <cstdlib>

namespace {

const int kColumns = 6;

} // namespace

VZMissionRewardData::VZMissionRewardData() : m_Exp(0), m_Copper(0), m_Diamond(0)
{
    VZLeakUtils::share()->addClass("VZMissionRewardData");
}

VZMissionRewardData::~VZMissionRewardData()
{
    VZLeakUtils::share()->removeClass("VZMissionRewardData");
}

VZMissionRewardData* VZMissionRewardData::create()
{
    return engine::createWithInit<VZMissionRewardData>();
}

bool VZMissionRewardData::init()
{
    return true;
}

void VZMissionRewardData::initWitID(const std::string& id)
{
    m_ID = id;
    StaticTable rows("select * from mission_reward where id = " + DBUtil::quoteText(id));
    rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        // The first two cells of the row are passed over.
        m_Name = StaticTable::text(cells, cursor + 2);
        m_Exp = StaticTable::integer(cells, cursor + 3);
        // Parsed as 64-bit, since the amount may exceed an int; text that doesn't start with a
        // number gives 0.
        m_Copper = std::strtoll(StaticTable::text(cells, cursor + 4).c_str(), nullptr, 10);
        m_Diamond = std::strtoll(StaticTable::text(cells, cursor + 5).c_str(), nullptr, 10);
    });
}
