#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// The resources of a role (table "monster_res"): extra role files and sprite sheets, the
// projectiles it throws, its speed and AI distance.
class VZMonsterResData : public engine::Ref {
public:
    static VZMonsterResData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ResID)
    QV_PROPERTY(std::vector<std::string>, DataRes)
    QV_PROPERTY(std::vector<std::string>, ImgRes)
    QV_PROPERTY(std::vector<std::string>, ThrowRes)
    QV_PROPERTY(float, Speed)
    QV_PROPERTY(float, AIDistance)
    QV_PROPERTY(float, SpriteScale)

public:
    void initWith(const std::string& resId);

    VZMonsterResData();
    ~VZMonsterResData() override;
};
