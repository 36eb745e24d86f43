/*
 * Holds what a won mission pays: create() gives zero amounts and initWitID fills them. Copper and
 * diamonds are 64-bit, experience is a plain int.
 */
#pragma once

#include "game/common/DataProperty.h"

#include <cstdint>
#include <string>

// The win reward of a mission (table "mission_reward").
class VZMissionRewardData : public engine::Ref {
public:
    static VZMissionRewardData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Exp)
    QV_PROPERTY(int64_t, Copper)
    QV_PROPERTY(int64_t, Diamond)

public:
    void initWitID(const std::string& id);

    VZMissionRewardData();
    ~VZMissionRewardData() override;
};
