/*
 * Loads the floors of one mode from the static data and answers questions about them. init() runs
 * one query that joins the mode's chapter table with "mission_mode", hands each row to a
 * NewEndlessFloorData and keeps it in m_floors if it has missions. The lookups by floor go through
 * getFloor(), so they give nothing useful before init() has filled the list. getEndlessFloorData()
 * hands out the instance for a mode.
 */
#include "game/modes/towers/records/NewEndlessData.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/modes/towers/records/NewSeasonData.h"
#include "game/modes/towers/records/TowerInstance.h"

#include <cstdlib>

namespace {

// Must match the number of columns floorQuery() selects and the four cells
// NewEndlessFloorData::initWith() consumes.
const int kFloorColumns = 4;

// A chapter belongs to the mode when its id is the only, the first, the last or an inner entry of
// a "mission_mode" row's ";"-list.
std::string floorQuery(const std::string& table, int mode)
{
    const std::string id = table + ".id";
    // The ";" inside the patterns keeps ids whole: id 12 is found in "12", "12;30", "5;12" and
    // "5;12;30", but not in "112;30", which a plain '%12%' would also match.
    return "select " + table + ".name," + table + ".mission," + table + ".type," + table + ".data from " + table +
        ",mission_mode where mission_mode.type == " + std::to_string(mode) + " and (mission_mode.chapter == " + id +
        " or mission_mode.chapter LIKE " + id + "||';%' or mission_mode.chapter LIKE '%;'||" + id +
        " or mission_mode.chapter LIKE '%;'||" + id + "||';%')";
}

} // namespace

NewEndlessData::NewEndlessData(int mode) : m_mode(mode)
{
    engine::assignRetained(m_floors, engine::Array::create());
    VZLeakUtils::share()->addClass("NewEndlessData");
}

NewEndlessData::~NewEndlessData()
{
    m_floors->release();
    VZLeakUtils::share()->removeClass("NewEndlessData");
}

bool NewEndlessData::init()
{
    // A second init() rebuilds the list instead of appending the same floors again.
    m_floors->removeAllObjects();
    StaticTable rows(floorQuery(getEndlessTable(m_mode)->chapterTable, m_mode));
    int floorId = 0;
    rows.forEachRow(0, kFloorColumns, [this, &floorId](char** cells, int& cursor) {
        NewEndlessFloorData* floor = NewEndlessFloorData::create();
        if (floor->initWith(cells, cursor, floorId++, false)) {
            m_floors->addObject(floor);
        }
    });
    Log::sharedLog()->logInfo(3, "NewEndlessData(%d),floor count: %d", m_mode, static_cast<int>(m_floors->count()));
    return m_floors->count() > 0;
}

NewEndlessFloorData* NewEndlessData::getFloor(int floorId) const
{
    // Compares ids and does not index by floorId, because a dropped row leaves a gap: if row 1 of
    // 0, 1, 2 has no missions, floor 2 sits at position 1.
    for (engine::Ref* object : *m_floors) {
        auto* floor = static_cast<NewEndlessFloorData*>(object);
        if (floor->getFloorID() == floorId) {
            return floor;
        }
    }
    return nullptr;
}

int NewEndlessData::getMissionType(int floorId, const std::string& missionId) const
{
    const NewEndlessFloorData* floor = getFloor(floorId);
    return floor ? floor->getMissionType(missionId) : 0;
}

int NewEndlessData::getMissionMaxType(int floorId) const
{
    const NewEndlessFloorData* floor = getFloor(floorId);
    return floor ? floor->getMissionMaxType() : 0;
}

int NewEndlessData::getResetDays()
{
    // A separate flag marks the value as read, so any number, 0 included, is cached.
    if (!m_resetDaysRead) {
        m_resetDaysRead = true;
        m_resetDays = std::atoi(getEndlessTable(m_mode)->readData("timeInterval", "Interval", "1").c_str());
    }
    return m_resetDays;
}

NewEndlessData* getEndlessFloorData(int mode)
{
    return getTowerInstance<NewEndlessData, NewSeasonData>(mode);
}
