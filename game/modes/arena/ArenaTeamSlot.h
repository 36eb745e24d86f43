#pragma once

#include <string>

// One slot of an arena team. The battle values are the opponent's uploaded numbers, filled only
// for the enemy team.
struct ArenaTeamSlot {
    std::string heroId;
    std::string skinId;
    int order = 0;
    int hp = 0;
    int atk = 0;
    int df = 0;
    int crit = 0;
};
