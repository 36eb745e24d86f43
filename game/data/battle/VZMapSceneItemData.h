#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>

// One item placed on a map layer: an image (type 0), the floor "line" or an animated map role.
class VZMapSceneItemData : public engine::Ref {
public:
    static VZMapSceneItemData* create();
    virtual bool init();

    QV_PROPERTY(float, PositionX)
    QV_PROPERTY(float, PositionY)
    QV_PROPERTY(float, Rotation)
    QV_PROPERTY(float, ScaleX)
    QV_PROPERTY(float, ScaleY)
    QV_PROPERTY(float, SkewX)
    QV_PROPERTY(float, SkewY)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, Zorder)

public:
    void initWithDic(engine::Dictionary* item);

    VZMapSceneItemData();
    ~VZMapSceneItemData() override;
};
