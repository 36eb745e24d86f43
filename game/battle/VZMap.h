#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Array;
class SpriteBatchNode;
}

class VZMapData;
class VZMapScene;

// The map node of a battle: the parallax layers of a map id, the camera that eases towards a
// target every battle step within the map's width and a movable lock limit, the light figures
// that swing as the map scrolls, and the shake of every layer. One current map at a time.
class VZMap : public engine::Sprite {
public:
    static VZMap* create();
    static VZMap* currentMap();

    VZMap();
    ~VZMap() override;
    bool init() override;

    // One camera and light step.
    virtual void tick(float dt);
    virtual VZMapScene* getMainScene() const { return m_mainScene; }
    virtual void setMainScene(VZMapScene* scene) { m_mainScene = scene; }
    virtual VZMapData* getMapData() const { return m_mapData; }
    virtual void setMapData(VZMapData* data);
    virtual int getMapID() const { return m_mapId; }
    virtual void setMapID(int mapId) { m_mapId = mapId; }
    virtual float getMapWidth() const { return m_mapWidth; }
    virtual void setMapWidth(float width) { m_mapWidth = width; }
    virtual float getFloodHeight() const { return m_floodHeight; }
    virtual void setFloodHeight(float height) { m_floodHeight = height; }
    virtual float getLockWidth() const { return m_lockWidth; }
    virtual void setLockWidth(float width) { m_lockWidth = width; }
    virtual engine::SpriteBatchNode* getSpriteBatchNodeEffect() const { return m_effectBatch; }
    virtual void setSpriteBatchNodeEffect(engine::SpriteBatchNode* batch) { m_effectBatch = batch; }
    virtual engine::Array* getArrayScenes() const { return m_scenes; }
    virtual void setArrayScenes(engine::Array* scenes);
    virtual engine::Array* getArrayWoods() const { return m_woods; }
    virtual void setArrayWoods(engine::Array* woods);
    virtual engine::Array* getArrayLights() const { return m_lights; }
    virtual void setArrayLights(engine::Array* lights);

    // Builds the layers of the map record of `mapId`.
    void initWith(int mapId);
    // The point (main-layer coordinates) the camera eases towards; the float has no effect.
    void setCamer(const engine::Point& point, float speed);
    const engine::Point& getCameraTarget() const { return m_cameraTarget; }
    // The wood sprite nearest to a node in world space (the first of equals), or none.
    engine::Node* nearestWood(engine::Node* node) const;
    // Shakes every layer by the shake row `level`, scaled by the layer's parallax speed.
    void runShakeAction(int level, float fps, float seconds);

private:
    void addScene(const std::string& name, VZMapScene* scene);
    void addEffectBatch();
    void moveCamera();
    // Light figures swing as the map scrolls and fade over their wood.
    void resetLights();

    VZMapScene* m_mainScene = nullptr;
    VZMapData* m_mapData = nullptr;
    int m_mapId = 0;
    float m_mapWidth = 0;
    float m_floodHeight = 100;
    float m_lockWidth = 0;
    engine::SpriteBatchNode* m_effectBatch = nullptr;
    engine::Array* m_scenes = nullptr;
    engine::Array* m_woods = nullptr;
    engine::Array* m_lights = nullptr;
    engine::Point m_cameraTarget;
    engine::Point m_previousTarget;
    int m_mainCandidates = 0;
};
