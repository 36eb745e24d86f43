#pragma once

#include "engine/base/Ref.h"
#include "game/modes/towers/records/NewEndlessMissionData.h"

#include <string>
#include <vector>

// One floor of a tower, a row of the mode's chapter table: its missions of the four types and the
// weights of how many of them a run is offered.
class NewEndlessFloorData : public engine::Ref {
public:
    static NewEndlessFloorData* create();
    virtual bool init();

    virtual int getFloorID() const { return m_floorId; }
    virtual std::string getName() const { return m_name; }
    virtual std::vector<NewEndlessMissionData> getAllMission() const { return m_missions; }
    // The mission-count weights, ";"-separated.
    virtual std::string getData() const { return m_data; }

    // Reads name, missions, types and weights from four cells starting at the cursor and moves the
    // cursor past them; true when the floor has a mission.
    bool initWith(char** cells, int& column, int floorId, bool log);
    // The type of the first mission with the id; Normal (0) when absent.
    int getMissionType(const std::string& missionId) const;
    // The highest type of the floor's missions; 0 without missions.
    int getMissionMaxType() const;
    // Draws how many missions the floor offers: the first weight is the chance in percent of 2,
    // the next of 3, and so on; a single weight (or none) gives 1. The argument has no effect.
    int getMissionCount(bool unused = false) const;
    // The count drawn for a roll r from 1 to 100.
    int getMissionCountForRoll(int roll) const;
    // Every boss mission and count - 1 of the others, in random order.
    std::vector<NewEndlessMissionData> getMissionList(int count, bool log) const;

    NewEndlessFloorData();
    ~NewEndlessFloorData() override;

private:
    int m_floorId = 0;
    std::string m_name;
    std::vector<NewEndlessMissionData> m_missions;
    std::string m_data;
};

// Shuffles in place the way randomList shuffles numbers.
void randomMissionList(std::vector<NewEndlessMissionData>& list);
