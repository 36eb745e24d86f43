#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Dictionary;
class Sprite;
class SpriteBatchNode;
}

class VZMapSceneData;
class VZMapSceneItemData;

// One parallax layer of the battle map: its images and animated figures, its floor line, and
// the batch nodes and sub-layers the battle draws roles, effects and drops in. Inside the layer:
// the shake layer (what a shake moves), the flood layer in it at the floor line, and the role
// layer in that.
class VZMapScene : public engine::Layer {
public:
    static VZMapScene* create();

    VZMapScene();
    ~VZMapScene() override;
    bool init() override;

    virtual float getMapWidth() const { return m_mapWidth; }
    virtual void setMapWidth(float width) { m_mapWidth = width; }
    virtual float getFloodHeight() const { return m_floodHeight; }
    virtual void setFloodHeight(float height) { m_floodHeight = height; }
    virtual float getFlood() const { return m_flood; }
    virtual void setFlood(float flood) { m_flood = flood; }
    virtual VZMapSceneData* getMapSceneData() const { return m_mapSceneData; }
    virtual void setMapSceneData(VZMapSceneData* data);
    virtual engine::Dictionary* getDicBatchNode() const { return m_dicBatchNode; }
    virtual void setDicBatchNode(engine::Dictionary* batches);
    virtual engine::Layer* getLayerShake() const { return m_layerShake; }
    virtual void setLayerShake(engine::Layer* layer) { m_layerShake = layer; }
    virtual engine::Dictionary* getDicRoleBatch() const { return m_dicRoleBatch; }
    virtual void setDicRoleBatch(engine::Dictionary* batches);
    virtual engine::Dictionary* getDicEffectUpBatch() const { return m_dicEffectUpBatch; }
    virtual void setDicEffectUpBatch(engine::Dictionary* batches);
    virtual engine::Dictionary* getDicEffectDownBatch() const { return m_dicEffectDownBatch; }
    virtual void setDicEffectDownBatch(engine::Dictionary* batches);
    virtual engine::SpriteBatchNode* getBatchNodeDropItem() const { return m_batchNodeDropItem; }
    virtual void setBatchNodeDropItem(engine::SpriteBatchNode* batch) { m_batchNodeDropItem = batch; }
    virtual engine::Layer* getLayerRole() const { return m_layerRole; }
    virtual void setLayerRole(engine::Layer* layer) { m_layerRole = layer; }
    virtual engine::Layer* getLayerFlood() const { return m_layerFlood; }
    virtual void setLayerFlood(engine::Layer* layer) { m_layerFlood = layer; }

    void initWithData(VZMapSceneData* data);
    void addItem(VZMapSceneItemData* item);
    void addImage(VZMapSceneItemData* item);
    void addAnimate(VZMapSceneItemData* item);
    void setItemProperty(engine::Node* node, VZMapSceneItemData* item);

    // Roles keep their own z order; the name is not used.
    void addRole(engine::Node* node, const std::string& name);
    // Into the batch node of the resource's over or under effect sheet.
    void addEffectUp(engine::Node* node, const std::string& name, bool additive);
    void addEffectDown(engine::Node* node, const std::string& name, bool additive);
    void addItemData(engine::Node* node);
    void addCoin(engine::Node* node);
    void onShakeEnd(engine::Ref* sender);

    // An item's y converted by the layer's position type.
    float convertY(float y) const;

private:
    engine::SpriteBatchNode* imageBatchFor(const std::string& file, const std::string& itemName);
    engine::SpriteBatchNode* effectBatch(engine::Dictionary* batches, const std::string& sheet,
        const std::string& name, int zOrder, bool additive);

    float m_mapWidth = 0;
    float m_floodHeight = 0;
    float m_flood = 100;
    VZMapSceneData* m_mapSceneData = nullptr;
    engine::Dictionary* m_dicBatchNode = nullptr;
    engine::Dictionary* m_dicRoleBatch = nullptr;
    engine::Dictionary* m_dicEffectUpBatch = nullptr;
    engine::Dictionary* m_dicEffectDownBatch = nullptr;
    engine::SpriteBatchNode* m_batchNodeDropItem = nullptr;
    engine::Layer* m_layerShake = nullptr;
    engine::Layer* m_layerRole = nullptr;
    engine::Layer* m_layerFlood = nullptr;
};
