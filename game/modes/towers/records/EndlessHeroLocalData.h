#pragma once

#include <string>

enum ENDLESS_HERO_LIFE_STATUS {
    kEndlessHeroAlive = 1,
    kEndlessHeroDead = 2,
};

enum ENDLESS_HERO_MISSION_STATUS {
    kEndlessHeroInLineUp = 1,
    kEndlessHeroNotInLineUp = 2,
};

// A hero's state in a tower run: alive or dead, in the run's line-up or not, and his life in
// percent of his full life.
struct EndlessHeroLocalData {
    std::string heroId;
    int lifeStatus = kEndlessHeroAlive;
    int missionStatus = kEndlessHeroNotInLineUp;
    int hp = 100;

    // The stored status text: 1 shifted left by the life status ("2" alive, "4" dead).
    std::string getStatus() const;
    // Reads a stored status text: bit 2 set means alive, anything else dead (logged unless bit 4
    // is set).
    void initStatus(const std::string& text);
};
