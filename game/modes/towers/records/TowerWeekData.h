#pragma once

#include "game/common/DataProperty.h"

#include <string>

// The weekly coin reward of the endless tower for a rank in last week's friends list of a given
// size, from "Endless_Reward" of the endless tower data file: element k (from 1) is used for lists
// of k rows, the last element for all longer lists; "rankRewards" holds the coins by rank.
class TowerWeekData : public engine::Ref {
public:
    // None when the rank or the list size is below 1 (no reward piece exists for them, so the claim
    // stays pending) or the file cannot be read.
    static TowerWeekData* create(int rank, int count);
    virtual bool init(int rank, int count);

    QV_PROPERTY_READONLY(int, Rank)
    QV_PROPERTY_READONLY(int, Count)
    QV_PROPERTY_READONLY(std::string, Amount)
    QV_PROPERTY_READONLY(std::string, RankRewards)

public:
    // The rank's piece of the rank rewards (the last piece for ranks beyond them).
    std::string getWeekRewardData() const;

    TowerWeekData();
    ~TowerWeekData() override;
};
