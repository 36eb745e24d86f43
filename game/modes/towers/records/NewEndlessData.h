#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>

class NewEndlessFloorData;

// The floors of one tower, loaded once from the static data: the chapters that "mission_mode"
// lists for the mode, read from the mode's chapter table, numbered from 0 in the order of the rows.
class NewEndlessData : public engine::Ref {
public:
    explicit NewEndlessData(int mode);
    ~NewEndlessData() override;

    // Loads the floors; true when at least one was kept (a floor without missions is dropped and
    // its number stays unused).
    virtual bool init();

    int getMode() const { return m_mode; }
    engine::Array* getFloors() const { return m_floors; }
    // The floor with that id; none when there is no such floor.
    NewEndlessFloorData* getFloor(int floorId) const;
    // The type of the mission on the floor; Normal (0) when either is unknown.
    int getMissionType(int floorId, const std::string& missionId) const;
    // The highest mission type of the floor; 0 for an unknown floor.
    int getMissionMaxType(int floorId) const;
    // Days between automatic resets of the run and its play counter ("timeInterval", "Interval" of
    // the tower data file, default 1), read once.
    int getResetDays();

private:
    int m_mode;
    engine::Array* m_floors = nullptr;
    int m_resetDays = 1;
    bool m_resetDaysRead = false;
};

// The floors of mode 5 or 6 (the per-mode rule of getTowerInstance); none for another mode.
NewEndlessData* getEndlessFloorData(int mode);
