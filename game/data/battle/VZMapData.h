#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>

// A battle map: its "map" row and its parallax layers from the resource's "Data.plist" file.
class VZMapData : public engine::Ref {
public:
    static VZMapData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(std::string, MapName)
    QV_PROPERTY(std::string, Res)
    QV_PROPERTY(engine::Dictionary*, DicScenData)

public:
    void initWithMapID(int mapId);
    void initSceneData();

    VZMapData();
    ~VZMapData() override;

private:
    engine::Dictionary* m_ownedScenes;
};
