#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

// A co-op message for its notification: a role's position and speeds on the host.
class MonsterPosData : public engine::Ref {
public:
    static MonsterPosData* create();

    MonsterPosData();
    ~MonsterPosData() override;

    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(float, X)
    QV_PROPERTY(float, Y)
    QV_PROPERTY(float, SpeedX)
    QV_PROPERTY(float, SpeedY)
    QV_PROPERTY(float, MoveOffsetX)
};
