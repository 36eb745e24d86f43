#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

#include <string>

// A co-op message for its notification: a role's new action and status on the host.
class MonsterStatus : public engine::Ref {
public:
    static MonsterStatus* create();

    MonsterStatus();
    ~MonsterStatus() override;

    QV_PROPERTY(std::string, ActionName)
    QV_PROPERTY(std::string, HitActionName)
    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(int, Status)
    QV_PROPERTY(bool, Loop)
    QV_PROPERTY(float, X)
    QV_PROPERTY(float, Y)
    QV_PROPERTY(bool, Flipped)
    QV_PROPERTY(float, MoveOffsetX)
};
