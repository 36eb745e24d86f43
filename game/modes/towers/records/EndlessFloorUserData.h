#pragma once

#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/records/EndlessSaveTable.h"
#include "game/modes/towers/records/NewEndlessMissionData.h"

#include <string>
#include <vector>

class NewEndlessData;
class NewEndlessFloorData;

// The saved state of a run's floors in one tower: the open floor with its missions, the run score,
// the inspire level and two mission counts, kept in memory and in the mode's floor table (rows
// "floors", "last", "next", "score", "insprite" and one per mission slot). Every change is written
// at once, in one transaction where it takes several rows; memory changes only after the write
// held, so memory always mirrors the table.
class EndlessFloorUserData {
public:
    explicit EndlessFloorUserData(int mode);
    virtual ~EndlessFloorUserData();

    // Creates the table, or loads its rows.
    virtual bool init();
    // A copy of the open floor.
    virtual EndlessFloorLocalData getData() const { return m_current; }
    virtual std::string getDate() const { return m_date; }
    // Missions of the floor open before the current one (0 while the run has not left a floor).
    virtual int getLastMissions() const { return m_lastMissions; }
    // The count drawn in advance for the floor after the current one (0 when there is none).
    virtual int getNextMissions() const { return m_nextMissions; }
    // The run score.
    virtual int getScoreMissions() const { return m_score; }
    virtual int getInspireLevel() const { return m_inspireLevel; }

    int getMode() const { return m_mode; }
    // Makes the floor the open floor with the missions, none played yet, and draws the next
    // floor's count; the old mission count becomes "last".
    bool openFloor(NewEndlessFloorData* floor, const std::vector<NewEndlessMissionData>& missions);
    // Replaces the mission rows by those of the record and makes it the open floor.
    bool saveFloor(const EndlessFloorLocalData& record);
    bool updateScore(int score);
    bool updateInsprite(int level);
    // Stores one row (the key's old rows replaced).
    bool updateValue(const std::string& key, const std::string& value);
    // Ends the run: deletes every row and clears memory.
    bool resetAll();

private:
    void clearMemory();
    void loadRow(const std::string& key, const std::string& value);
    // Replaces one row, inside the caller's transaction; a step of openFloor is named in its log.
    bool writeRow(const std::string& key, const std::string& value, const char* step);
    // Deletes the old floor's mission rows and inserts the record's, inside the caller's transaction.
    bool writeMissions(const EndlessFloorLocalData& record);

    int m_mode;
    EndlessFloorLocalData m_current;
    std::string m_date;
    int m_lastMissions = 0;
    int m_nextMissions = 0;
    int m_score = 0;
    int m_inspireLevel = 0;
    EndlessSaveTable m_table;
    NewEndlessData* m_floorList;
};

// The floor store of mode 5 or 6 (the per-mode rule of getTowerInstance); none for another mode.
EndlessFloorUserData* getEndlessFloorUserData(int mode);
