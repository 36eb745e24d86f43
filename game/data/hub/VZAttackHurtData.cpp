/*
 * Loads attack rows and turns a base value into the damage value of a skill at a given level. Rows
 * come in either singly, by role and attack name, or as a dictionary of the whole role, and both
 * ways end in the same cell reader. The value formula draws on three sources at once: the row
 * itself, the role's up-star row in the shared cache and the star saved in the user data. Results
 * therefore change with the saved hero, without the record being read again.
 */
#include "game/data/hub/VZAttackHurtData.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/tables/UpStarRoleData.h"

namespace {

// The key cell plus the 17 cells that the reader stores.
const int kColumns = 18;

struct StarTerms {
    int damage = 0;
    int grow = 0;
};

// The stages of one skill share its terms, so "Q1", "Q2" and "Q3" give the same pair. A missing
// row or an unlisted name gives zeros, which removes the star part from the formula.
StarTerms starTermsOf(const UpStarRoleData* row, const std::string& name)
{
    StarTerms terms;
    if (!row) {
        return terms;
    }
    if (name == "Q1" || name == "Q2" || name == "Q3") {
        terms = {row->getQDamage(), row->getQGrow()};
    } else if (name == "W1" || name == "W2" || name == "W3") {
        terms = {row->getWDamage(), row->getWGrow()};
    } else if (name == "E1" || name == "E2" || name == "E3") {
        terms = {row->getEDamage(), row->getEGrow()};
    } else if (name == "R1") {
        terms = {row->getRDamage(), row->getRGrow()};
    }
    return terms;
}

int savedStarOf(const std::string& roleId)
{
    // A hero that is not among the saved ones counts as having no stars.
    const RoleData* row = DataManager::shareDataManager()->getUserData()->getRoleDataByID(roleId);
    return row ? row->getStar() : 0;
}

} // namespace

VZAttackHurtData::VZAttackHurtData()
    : m_ValueType(1), m_SkillBase(0), m_SkillAdd(0), m_BasePrice(0), m_AddPrice(0),
      m_AttackType(0), m_AttackDistance(100.0f), m_AttackDistanceMin(20.0f), m_UnLockLv(1),
      m_BaseAttr(1.0f)
{
    VZLeakUtils::share()->addClass("VZAttackHurtData");
}

VZAttackHurtData::~VZAttackHurtData()
{
    VZLeakUtils::share()->removeClass("VZAttackHurtData");
}

VZAttackHurtData* VZAttackHurtData::create()
{
    return engine::createWithInit<VZAttackHurtData>();
}

bool VZAttackHurtData::init()
{
    return true;
}

void VZAttackHurtData::initWith(char** cells, int& column)
{
    // The increment comes before each read, which skips the key cell, and the order of these lines
    // is the column order of the table. Moving or dropping one shifts every later field.
    m_RoleID = StaticTable::text(cells, ++column);
    m_AttackName = StaticTable::text(cells, ++column);
    m_SkillBase = StaticTable::integer(cells, ++column);
    m_SkillAdd = StaticTable::integer(cells, ++column);
    m_AttackType = StaticTable::integer(cells, ++column);
    m_AttackDistanceMin = static_cast<float>(StaticTable::integer(cells, ++column));
    m_AttackDistance = StaticTable::decimal(cells, ++column);
    m_SkillCDTimes = getArrayFloat(StaticTable::text(cells, ++column));
    m_Icon = StaticTable::text(cells, ++column);
    m_Des = StaticTable::text(cells, ++column);
    m_Effect = StaticTable::text(cells, ++column);
    m_UnLockLv = StaticTable::integer(cells, ++column);
    m_BaseAttr = StaticTable::decimal(cells, ++column);
    m_Name = StaticTable::text(cells, ++column);
    m_BasePrice = StaticTable::integer(cells, ++column);
    m_AddPrice = StaticTable::integer(cells, ++column);
    m_UIName = StaticTable::text(cells, ++column);
    // Moves past the last cell read, to the start of the next row.
    ++column;
}

void VZAttackHurtData::initWith(const std::string& roleId, const std::string& attackName)
{
    m_RoleID = roleId;
    m_AttackName = attackName;
    StaticTable table("select * from attack where roleid = " + DBUtil::quoteText(roleId) +
                      " and attack_name = " + DBUtil::quoteText(attackName));
    // The lambda calls the cell-reading overload. When no row matches, the role and name set above
    // remain and the other fields keep the constructor's defaults.
    table.firstRow(kColumns, [this](char** cells, int& cursor) { initWith(cells, cursor); });
}

engine::Dictionary* VZAttackHurtData::getRoleSkillsData(const std::string& roleId)
{
    engine::Dictionary* skills = engine::Dictionary::create();
    StaticTable table("select * from attack where roleid = " + DBUtil::quoteText(roleId));
    table.forEachRow(0, kColumns, [skills](char** cells, int& cursor) {
        VZAttackHurtData* attack = VZAttackHurtData::create();
        attack->initWith(cells, cursor);
        skills->setObject(attack, attack->getAttackName());
    });
    return skills;
}

float VZAttackHurtData::getValueBySkillLV(int base, int skillLevel, float multiplier) const
{
    return skillValue(base, skillLevel, multiplier, 0);
}

float VZAttackHurtData::getNextStarValueBySkillLV(int base, int skillLevel, float multiplier) const
{
    return skillValue(base, skillLevel, multiplier, 1);
}

float VZAttackHurtData::skillValue(int base, int skillLevel, float multiplier, int extraStars) const
{
    // Names starting with 'A' leave before any lookup: level, stars and BaseAttr have no effect on
    // them.
    if (!m_AttackName.empty() && m_AttackName[0] == 'A') {
        return static_cast<float>(base) * multiplier;
    }
    const UpStarRoleData* row = static_cast<UpStarRoleData*>(
        DataCacheManager::shareManager()->getDicStarData()->objectForKey(m_RoleID));
    const StarTerms terms = starTermsOf(row, m_AttackName);
    const int stars = savedStarOf(m_RoleID) + extraStars;
    // Example: base 100, BaseAttr 1.5, skill base 50, skill add 10, level 3, 2 stars, star damage
    // 20, star growth 5. The sum is 40 + 2 x (10 + 10) + 50 + 150 = 280, and multiplier 1.2 makes
    // it 336. One star more gives 60 + 50 + 50 + 150 = 310, thus 372. At level 1 the growth part
    // is zero.
    const int sum = stars * terms.damage + (skillLevel - 1) * (m_SkillAdd + stars * terms.grow) +
        m_SkillBase + static_cast<int>(static_cast<float>(base) * m_BaseAttr);
    return static_cast<float>(sum) * multiplier;
}
