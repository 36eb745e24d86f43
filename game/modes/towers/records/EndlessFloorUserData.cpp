/*
 * Loads the state of a run from a table of keys and values and writes each change back by deleting
 * the old row and inserting a new one. init fills the members, and later changes touch them only
 * once the table has accepted the write. Opening and saving a floor share writeMissions, which
 * takes the rows to delete from m_current, so that member must describe the stored missions when
 * either is called. resetAll empties the table and the members for the next run.
 */
#include "game/modes/towers/records/EndlessFloorUserData.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/modes/towers/records/SeasonFloorUserData.h"
#include "game/modes/towers/records/TowerInstance.h"

#include <cstdlib>

namespace {

// These texts are the keys of rows in players' saves; with a changed spelling, loadRow would no
// longer recognise rows already stored.
const char* const kFloorKey = "floors";
const char* const kLastKey = "last";
const char* const kNextKey = "next";
const char* const kScoreKey = "score";
const char* const kInspireKey = "insprite";
const char* const kDateKey = "date";

// Index 0 gives "A", 1 "B" and 2 "C"; the names serve as row keys next to the fixed keys above and
// must not collide with them.
std::string slotName(size_t index)
{
    return std::string(1, static_cast<char>('A' + index));
}

} // namespace

EndlessFloorUserData::EndlessFloorUserData(int mode)
    : m_mode(mode),
      m_table(getEndlessTable(mode)->floorTable, {"floor", "status"}),
      m_floorList(getEndlessFloorData(mode))
{
    VZLeakUtils::share()->addClass("EndlessFloorUserData");
}

EndlessFloorUserData::~EndlessFloorUserData()
{
    VZLeakUtils::share()->removeClass("EndlessFloorUserData");
}

bool EndlessFloorUserData::init()
{
    // A newly created table has no rows to load, so the members keep their defaults.
    if (!m_table.exists()) {
        return m_table.create();
    }
    EndlessSaveTable::Rows rows;
    if (!m_table.selectAll(rows)) {
        return false;
    }
    for (const std::vector<std::string>& row : rows) {
        if (row.size() >= 2) {
            loadRow(row[0], row[1]);
        }
    }
    return true;
}

void EndlessFloorUserData::loadRow(const std::string& key, const std::string& value)
{
    const int number = std::atoi(value.c_str());
    if (key == kFloorKey) {
        m_current.floor = number;
    } else if (key == kLastKey) {
        m_lastMissions = number;
    } else if (key == kNextKey) {
        m_nextMissions = number;
    } else if (key == kScoreKey) {
        m_score = number;
    } else if (key == kInspireKey) {
        m_inspireLevel = number;
    } else if (key == kDateKey) {
        m_date = value;
    }
    const std::vector<std::string> pieces = split(value, "_");
    // Mission rows are told apart by their value, not their key: "101_3" under "A" becomes slot A,
    // mission 101, status 3 (won). A mission id must therefore not contain "_", since the second
    // piece is read as the status.
    if (pieces.size() >= 2) {
        m_current.missions.push_back({key, pieces[0], std::atoi(pieces[1].c_str())});
    }
}

// The floor must not be null. The missions get slots in the order of the list, and nothing in
// memory changes until all rows are written.
bool EndlessFloorUserData::openFloor(NewEndlessFloorData* floor, const std::vector<NewEndlessMissionData>& missions)
{
    EndlessFloorLocalData record;
    record.floor = floor->getFloorID();
    for (size_t i = 0; i < missions.size(); ++i) {
        record.missions.push_back({slotName(i), missions[i].missionId, kEndlessMissionNotPlayed});
    }
    Log::sharedLog()->logInfo(3, "EndlessFloorUserData::openFloor(%d),missionss:%d", record.floor,
                              static_cast<int>(record.missions.size()));
    // Taken while m_current is still the floor being left: after a floor with 3 missions it is 3,
    // and at the start of a run, with no missions in memory, 0.
    const int last = static_cast<int>(m_current.missions.size());
    // Asked for once and stored with the floor, so getNextMissions gives the same number until
    // another floor is opened.
    const NewEndlessFloorData* following = m_floorList ? m_floorList->getFloor(record.floor + 1) : nullptr;
    const int next = following ? following->getMissionCount() : 0;
    // The first failed write ends the chain and makes the transaction answer false. writeMissions
    // still needs the old m_current here, which is why the members are assigned afterwards.
    const bool written = m_table.transaction([&] {
        return writeRow(kLastKey, std::to_string(last), "1-1") &&
            writeRow(kFloorKey, std::to_string(record.floor), "1-2") &&
            writeRow(kNextKey, std::to_string(next), "1-3") && writeMissions(record);
    });
    if (!written) {
        return false;
    }
    m_lastMissions = last;
    m_nextMissions = next;
    m_current = record;
    return true;
}

bool EndlessFloorUserData::saveFloor(const EndlessFloorLocalData& record)
{
    if (!m_table.transaction([&] { return writeMissions(record); })) {
        return false;
    }
    m_current = record;
    return true;
}

bool EndlessFloorUserData::writeMissions(const EndlessFloorLocalData& record)
{
    // The slots to delete come from the old floor, not from the new record: going from A, B and C
    // to a floor with only A and B must also remove C.
    for (const EndlessMissionLocalData& old : m_current.missions) {
        if (!m_table.deleteKey(old.slot)) {
            Log::sharedLog()->logInfo(3, "EndlessFloorUserData saveFloor(%s) error 2-1", old.slot.c_str());
            return false;
        }
    }
    for (const EndlessMissionLocalData& mission : record.missions) {
        if (!m_table.insert({mission.slot, mission.getData()})) {
            Log::sharedLog()->logInfo(3, "EndlessFloorUserData saveFloor(%s) error 3-1", mission.slot.c_str());
            return false;
        }
    }
    return true;
}

bool EndlessFloorUserData::updateScore(int score)
{
    // The score given replaces the stored one; nothing is added up here, so the caller passes the
    // new total.
    if (!updateValue(kScoreKey, std::to_string(score))) {
        return false;
    }
    m_score = score;
    return true;
}

bool EndlessFloorUserData::updateInsprite(int level)
{
    if (!updateValue(kInspireKey, std::to_string(level))) {
        return false;
    }
    m_inspireLevel = level;
    return true;
}

bool EndlessFloorUserData::updateValue(const std::string& key, const std::string& value)
{
    // Writes the table only; updateScore and updateInsprite set their own member after this
    // answers true.
    return m_table.transaction([&] { return writeRow(key, value, nullptr); });
}

// Deleting first keeps one row per key. It has to run inside a transaction, because when the
// insert fails the old row has already been deleted. A null step leaves out the openFloor log
// line.
bool EndlessFloorUserData::writeRow(const std::string& key, const std::string& value, const char* step)
{
    if (!m_table.deleteKey(key)) {
        Log::sharedLog()->logInfo(3, "EndlessFloorUserData deleteData(%s) error-1", key.c_str());
    } else if (!m_table.insert({key, value})) {
        Log::sharedLog()->logInfo(3, "EndlessFloorUserData insertData(%s) error-2", key.c_str());
    } else {
        return true;
    }
    if (step) {
        Log::sharedLog()->logInfo(3, "EndlessFloorUserData openFloor(%s) error %s", key.c_str(), step);
    }
    return false;
}

bool EndlessFloorUserData::resetAll()
{
    Log::sharedLog()->logInfo(3, "EndlessFloorUserData::resetAll(%s)", m_table.getName().c_str());
    // When the delete fails, memory is kept too, so the run goes on as the table still holds it.
    if (!m_table.deleteAll()) {
        return false;
    }
    clearMemory();
    return true;
}

// The mode and the floor list stay, as they belong to the tower and not to the run. A new member
// that holds run state has to be reset here as well.
void EndlessFloorUserData::clearMemory()
{
    m_current = EndlessFloorLocalData();
    m_date.clear();
    m_lastMissions = 0;
    m_nextMissions = 0;
    m_score = 0;
    m_inspireLevel = 0;
}

EndlessFloorUserData* getEndlessFloorUserData(int mode)
{
    return getTowerInstance<EndlessFloorUserData, SeasonFloorUserData>(mode);
}
