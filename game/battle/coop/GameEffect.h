#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

// A co-op message for its notification: the host's end effect: 1 win, 2 fail.
class GameEffect : public engine::Ref {
public:
    static GameEffect* create();

    GameEffect();
    ~GameEffect() override;

    QV_PROPERTY(int, Effect)
};
