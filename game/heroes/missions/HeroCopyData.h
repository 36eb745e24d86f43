#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The day state of the daily hero dungeon on the mission screen: the hero pairs of the table
// `hero_copy_free`, which take turns by the device's local day, and the fights left today. Kept
// in the settings store under "KEY_HERO_COPY_INDEX", "KEY_HERO_COPY_TIME" and "KEY_HERO_COPY_DATE".
class HeroCopyData : public engine::Ref {
public:
    static constexpr int kDailyTries = 5;

    static HeroCopyData* create();

    HeroCopyData();
    ~HeroCopyData() override;
    // Reads the pairs; false when no usable pair exists, else runs the day change.
    bool init();
    // The day change; true when it changed the stored state.
    bool update();

    // Today's pair, "a;b".
    std::string getHeroCopy();
    int getMissionTime();
    void subMissionTime();
    // Seconds to the next local midnight.
    int getRemainTime() const;
    // Today's local date, "year-month-day" without leading zeros.
    std::string getNowTime() const;
    void resetData(const std::string& date);
    void saveData(const std::string& date);

    const std::vector<std::string>& getEntries() const { return m_entries; }
    int getIndex() const { return m_index; }

private:
    void readEntries();

    std::vector<std::string> m_entries;
    int m_index = -1;
    int m_tries = 0;
};
