#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One row of an arena rank list: a player's (or, on the country board, a country's) rank, name,
// flag image, team power and score.
class ArenaRankData : public engine::Ref {
public:
    static ArenaRankData* create();
    virtual bool init() { return true; }

    QV_PROPERTY(int, Rank)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(int, FightNum)
    QV_PROPERTY(int, Score)

public:
    ArenaRankData();
    ~ArenaRankData() override;
};
