/*
 * Loads a hero's row from the save table `role` into memory and writes single columns back.
 * initWihtID sets the id first, because the row condition is built from it, and then reads one
 * column after another. Reads and writes use the database handle that the current user data
 * supplies at the time of the call.
 */
#include "game/data/hub/RoleData.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

namespace {

sqlite3* saveDB()
{
    return DataManager::shareDataManager()->getUserData()->getUserInfoDB();
}

} // namespace

RoleData* RoleData::create()
{
    return engine::createWithInit<RoleData>();
}

// These values stay in force for a hero whose row is missing or has empty columns: level 1, skills
// at level 1 and not owned.
RoleData::RoleData()
    : m_LV(1), m_Exp(0), m_Soul(0), m_ISOwen(false), m_Star(0), m_SkillQ(1), m_SkillW(1),
      m_SkillE(1), m_SkillR(1), m_EndModeUse(true)
{
    VZLeakUtils::share()->addClass("RoleData");
}

RoleData::~RoleData()
{
    VZLeakUtils::share()->removeClass("RoleData");
}

bool RoleData::init()
{
    return true;
}

std::string RoleData::rowCondition() const
{
    // The id is quoted as text, so it enters the SQL condition as a value.
    return "roleid=" + DBUtil::quoteText(m_RoleID);
}

void RoleData::initWihtID(const std::string& id)
{
    m_RoleID = id;
    const std::string condition = rowCondition();
    struct Column {
        const char* name;
        int* field;
    };
    // The column table holds int pointers, so the bool goes through an int and is copied back
    // after the loop. Any nonzero value means owned.
    int owned = m_ISOwen ? 1 : 0;
    const Column columns[] = {{"lv", &m_LV},         {"exp", &m_Exp},       {"soul", &m_Soul},
                              {"owen", &owned},      {"star", &m_Star},     {"Q", &m_SkillQ},
                              {"W", &m_SkillW},      {"E", &m_SkillE},      {"R", &m_SkillR}};
    // Each column is a separate query. Text that is not a number is stored as 0, whereas an empty
    // result leaves the field alone.
    for (const Column& column : columns) {
        const std::string value = getSqlResult(column.name, condition);
        if (!value.empty()) {
            *column.field = std::atoi(value.c_str());
        }
    }
    m_ISOwen = owned != 0;
}

std::string RoleData::getSqlResult(const std::string& column, const std::string& condition)
{
    return DBUtil::select(saveDB(), "role", column, condition);
}

bool RoleData::updateData(const std::string& column, const std::string& value,
                          const std::string& condition)
{
    return DBUtil::update(saveDB(), "role", column, value, condition, "TEXT") != 0;
}

void RoleData::dump(const std::string& prefix)
{
    Log::sharedLog()->logInfo(3, "%s -- id:%s,lv:%d,exp:%d,owned:%s,star:%d)", prefix.c_str(),
                              m_RoleID.c_str(), m_LV, m_Exp, m_ISOwen ? "true" : "false", m_Star);
}
