#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

// A co-op message for its notification: a role's facing on the host.
class MonsterFlipX : public engine::Ref {
public:
    static MonsterFlipX* create();

    MonsterFlipX();
    ~MonsterFlipX() override;

    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(bool, Flipped)
};
