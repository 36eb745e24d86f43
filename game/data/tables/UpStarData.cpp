/*
 * Holds the cost columns of one star step and tells which kind of payment applies.
 */
#include "game/data/tables/UpStarData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

UpStarData::UpStarData() : m_Star(0), m_SoulNum(0), m_StarNum(0), m_CoinNum(0), m_GemNum(0)
{
    VZLeakUtils::share()->addClass("UpStarData");
}

UpStarData::~UpStarData()
{
    VZLeakUtils::share()->removeClass("UpStarData");
}

UpStarData* UpStarData::create()
{
    return engine::createWithInit<UpStarData>();
}

bool UpStarData::init()
{
    return true;
}

// Reads twelve cells, the first being InstantiateID under the cursor itself. From SoulID on, each
// ID is followed by its amount, so the reads must stay in pairs.
void UpStarData::initWith(char** cells, int& column)
{
    m_InstantiateID = StaticTable::text(cells, column++);
    m_ID = StaticTable::text(cells, column++);
    m_Name = StaticTable::text(cells, column++);
    m_Star = StaticTable::integer(cells, column++);
    m_SoulID = StaticTable::text(cells, column++);
    m_SoulNum = StaticTable::integer(cells, column++);
    m_StarID = StaticTable::text(cells, column++);
    m_StarNum = StaticTable::integer(cells, column++);
    m_CoinID = StaticTable::text(cells, column++);
    m_CoinNum = StaticTable::integer(cells, column++);
    m_GemID = StaticTable::text(cells, column++);
    m_GemNum = StaticTable::integer(cells, column++);
}

// Only the coin amount decides: a CoinNum of 500 gives 0 whatever GemNum holds, and a record not
// yet filled gives 1.
int UpStarData::getConsumeType() const
{
    return m_CoinNum <= 0 ? 1 : 0;
}
