#pragma once

#include "game/modes/arena/ArenaTeamSlot.h"

#include <array>
#include <string>

// One side of an arena battle: the team's name, its power and three slots (slot 1 at index 0).
struct ArenaTeam {
    std::string name;
    int fightNum = 0;
    std::array<ArenaTeamSlot, 3> slots;

    // Empties every slot before a rebuild: no hero, no skin, order 0 and battle values 1; the
    // name stays.
    void resetSlots();
    // The slot of a number 1 to 3; null for another number.
    ArenaTeamSlot* slot(int number);
    // The hero of the first slot, in slot order, that holds one and fights at that order; "".
    std::string heroIdByOrder(int order) const;
    bool hasHero() const;
};
