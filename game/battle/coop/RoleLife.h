#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

// A co-op message for its notification: a role's life change on the host.
class RoleLife : public engine::Ref {
public:
    static RoleLife* create();

    RoleLife();
    ~RoleLife() override;

    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(int, ALValue)
    QV_PROPERTY(int, Life)
    QV_PROPERTY(int, HurtValue)
    QV_PROPERTY(bool, Crit)
    QV_PROPERTY(bool, Damage)
};
