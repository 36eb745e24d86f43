#pragma once

#include "engine/base/Ref.h"
#include "game/common/DataProperty.h"

#include <string>

// A co-op message for its notification: one role the host's battle added.
class AddMonsterData : public engine::Ref {
public:
    static AddMonsterData* create();

    AddMonsterData();
    ~AddMonsterData() override;

    QV_PROPERTY(std::string, RoleId)
    QV_PROPERTY(int, UniqueNumber)
    QV_PROPERTY(int, Life)
    QV_PROPERTY(int, RoleType)
    QV_PROPERTY(float, X)
    QV_PROPERTY(float, Y)
    QV_PROPERTY(bool, Appear)
};
