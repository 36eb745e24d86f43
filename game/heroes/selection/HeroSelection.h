#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// What the hero selection's screen and its cells share. The selection is the hero dictionary of
// the saved line-up on the hub: hero id to hero id, for the arena one entry arena slot to hero id
// (the hero empty while the slot is). The limits come from the current mission record.
class HeroSelection {
public:
    static const int kStory = 1;
    static const int kArena = 7;

    // Nothing without a saved line-up on the hub.
    static engine::Dictionary* dictionary();
    static int count();
    // The values in the dictionary's order.
    static std::vector<std::string> heroIds();
    // The arena slot's key and hero: the dictionary's first entry (empty texts without one).
    static std::string arenaSlot();
    static std::string arenaHero();
    // Whether the hero is selected: for the arena the slot's hero, else a key.
    static bool isSelected(int missionType, const std::string& heroId);
    // The current mission record's minimum (never above its maximum) and maximum; 1 and 3 without
    // a record (logged).
    static int minHeros();
    static int maxHeros();
    // The endless tower (5) and the season tower (6), where heroes can die in the run.
    static bool isTower(int missionType);

    HeroSelection() = delete;
};
