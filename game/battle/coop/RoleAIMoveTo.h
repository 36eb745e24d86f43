#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

// A co-op message for its notification: a timed walk of a role on the host.
class RoleAIMoveTo : public engine::Ref {
public:
    static RoleAIMoveTo* create();

    RoleAIMoveTo();
    ~RoleAIMoveTo() override;

    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(float, X)
    QV_PROPERTY(float, Duration)
};
