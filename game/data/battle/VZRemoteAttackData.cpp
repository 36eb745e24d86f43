/*
 * Loads the behaviour of a thrown attack by its id. Until a row is read, the record allows one
 * attack at distance 1, does not track a role and has penetration on.
 */
#include "game/data/battle/VZRemoteAttackData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"

namespace {

const int kColumns = 9;

} // namespace

VZRemoteAttackData::VZRemoteAttackData()
    : m_PosType(0), m_ObjectType(0), m_AttackTimes(1), m_Distance(1), m_ISTrackRole(false),
      m_ISOnlyAttackObject(false), m_ISPenetration(true)
{
    VZLeakUtils::share()->addClass("VZRemoteAttackData");
}

VZRemoteAttackData::~VZRemoteAttackData()
{
    VZLeakUtils::share()->removeClass("VZRemoteAttackData");
}

VZRemoteAttackData* VZRemoteAttackData::create()
{
    return engine::createWithInit<VZRemoteAttackData>();
}

bool VZRemoteAttackData::init()
{
    return true;
}

// The id is stored first and does not depend on the query finding a row.
void VZRemoteAttackData::initWith(const std::string& id)
{
    m_ID = id;
    StaticTable table("select * from thrrow where thrrowid = " + DBUtil::quoteText(id));
    table.firstRow(kColumns, [this](char** cells, int& cursor) {
        // Cells 0 and 1 are passed over, and the seven fields fill offsets 2 to 8, the last of the
        // nine columns. The cursor is not moved here, so each offset stays relative to the row's
        // start.
        m_PosType = StaticTable::integer(cells, cursor + 2);
        m_ObjectType = StaticTable::integer(cells, cursor + 3);
        m_AttackTimes = StaticTable::integer(cells, cursor + 4);
        m_Distance = StaticTable::integer(cells, cursor + 5);
        m_ISTrackRole = StaticTable::flag(cells, cursor + 6);
        m_ISOnlyAttackObject = StaticTable::flag(cells, cursor + 7);
        m_ISPenetration = StaticTable::flag(cells, cursor + 8);
    });
}
