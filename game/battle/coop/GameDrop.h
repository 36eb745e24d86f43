#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

#include <string>

// A co-op message for its notification: the loot of the host's won battle: ":"-joined item ids and their counts.
class GameDrop : public engine::Ref {
public:
    static GameDrop* create();

    GameDrop();
    ~GameDrop() override;

    QV_PROPERTY(std::string, ItemIds)
    QV_PROPERTY(std::string, Counts)
};
