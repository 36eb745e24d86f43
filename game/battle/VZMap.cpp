/*
 * Builds the layers of a map and scrolls them in step with the battle. initWith creates the layers
 * from the map record and takes the first one named main or midmain as the reference; without it
 * the camera, lights and effect batch do nothing. setCamer stores a target, and tick moves the
 * layers towards it and then adjusts the lights. Scrolling moves the scenes while shaking moves a
 * layer inside each, so the two do not overwrite each other.
 */
#include "game/battle/VZMap.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Invocation.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/SharkAction.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZRole.h"
#include "game/battle/VZSpeed.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/battle/VZMapData.h"
#include "game/data/battle/VZMapSceneData.h"

#include <algorithm>
#include <cmath>

namespace {

VZMap* s_currentMap = nullptr;

const int kSceneZBase = 1000;
const int kEffectBatchZ = 101;
const float kFrameInterval = 1.0f / 30;
const float kCameraEase = 6;
const float kCameraHeight = 69;
const float kCameraKeepHeight = 20;
const float kDefaultLightStrength = 0.2f;

bool isMainName(const std::string& name)
{
    return name == "main" || name == "midmain";
}

float speedOf(const VZMapScene* scene)
{
    return scene->getMapSceneData() ? scene->getMapSceneData()->getSpeed() : 1.0f;
}

} // namespace

VZMap* VZMap::create()
{
    return engine::createWithInit<VZMap>();
}

VZMap* VZMap::currentMap()
{
    return s_currentMap;
}

VZMap::VZMap()
{
    engine::assignRetained(m_scenes, engine::Array::create());
    engine::assignRetained(m_woods, engine::Array::create());
    engine::assignRetained(m_lights, engine::Array::create());
    VZLeakUtils::share()->addClass("VZMap");
}

VZMap::~VZMap()
{
    // A newer map may have taken over already, and its pointer must survive this one's end.
    if (s_currentMap == this) {
        s_currentMap = nullptr;
    }
    setMapData(nullptr);
    setArrayScenes(nullptr);
    setArrayWoods(nullptr);
    setArrayLights(nullptr);
    VZLeakUtils::share()->removeClass("VZMap");
}

bool VZMap::init()
{
    if (!engine::Sprite::init()) {
        return false;
    }
    // VZMapScene finds the map through this pointer to register woods and lights, so it must be
    // set before initWith builds the layers.
    s_currentMap = this;
    return true;
}

void VZMap::setMapData(VZMapData* data)
{
    engine::assignRetained(m_mapData, data);
}

void VZMap::setArrayScenes(engine::Array* scenes)
{
    engine::assignRetained(m_scenes, scenes);
}

void VZMap::setArrayWoods(engine::Array* woods)
{
    engine::assignRetained(m_woods, woods);
}

void VZMap::setArrayLights(engine::Array* lights)
{
    engine::assignRetained(m_lights, lights);
}

void VZMap::initWith(int mapId)
{
    m_mapId = mapId;
    VZMapData* data = VZMapData::create();
    data->initWithMapID(mapId);
    setMapData(data);
    m_mainCandidates = 0;
    if (engine::Dictionary* layers = data->getDicScenData()) {
        for (const auto& element : *layers) {
            VZMapScene* scene = VZMapScene::create();
            // The scene must be filled before addScene, which reads its record, width and flood
            // height.
            scene->initWithData(static_cast<VZMapSceneData*>(element.getObject()));
            addScene(element.getStrKey(), scene);
        }
    }
    // Loading goes on in either case; with several candidates the first in dictionary order stays
    // the main one.
    if (m_mainCandidates != 1) {
        Log::sharedLog()->logError("VZMap::initWith(%d): %d layers named main or midmain, the battle layer is %s",
            mapId, m_mainCandidates, m_mainScene ? "the first" : "none");
    }
    addEffectBatch();
    setAnchorPoint(engine::Point(0, 0));
    setContentSize(engine::Director::getInstance()->getWinSize());
}

void VZMap::addScene(const std::string& name, VZMapScene* scene)
{
    const int zOrder = scene->getMapSceneData() ? scene->getMapSceneData()->getZorder() : 0;
    // A larger order in the record lies further back: 30 gives 970, drawn behind 1000.
    addChild(scene, kSceneZBase - zOrder);
    if (isMainName(name)) {
        ++m_mainCandidates;
        if (!m_mainScene) {
            m_mainScene = scene;
            m_mapWidth = scene->getMapWidth();
            // The lock starts at the full width and so adds no limit until it is lowered.
            m_lockWidth = scene->getMapWidth();
            m_floodHeight = scene->getFloodHeight();
        }
    }
    m_scenes->addObject(scene);
}

void VZMap::addEffectBatch()
{
    if (!m_mainScene) {
        return;
    }
    m_effectBatch = engine::SpriteBatchNode::create(strPlatformResName("effect_effup", ".pkm"),
        engine::SpriteBatchNode::kDefaultCapacity);
    if (!m_effectBatch) {
        return;
    }
    // As a child of the scene itself the batch is not moved by a shake, and its height has to be
    // set to the flood line separately.
    m_mainScene->addChild(m_effectBatch, kEffectBatchZ);
    m_effectBatch->setAnchorPoint(engine::Point(0, 0));
    m_effectBatch->setBlendFunc(engine::BlendFunc::ADDITIVE);
    m_effectBatch->setPositionY(m_mainScene->getFlood());
}

// Ignores vertical moves of up to 20. With 100 kept, a target at 115 stays at 100, and a later 125
// is taken whole, since the comparison is with the kept height and not the last one asked for.
void VZMap::setCamer(const engine::Point& point, float)
{
    m_cameraTarget = point;
    if (std::fabs(m_previousTarget.y - point.y) <= kCameraKeepHeight) {
        m_cameraTarget.y = m_previousTarget.y;
    }
    m_previousTarget = m_cameraTarget;
}

void VZMap::tick(float)
{
    // The lights read the main layer's position, so the camera has to move first.
    moveCamera();
    resetLights();
}

void VZMap::resetLights()
{
    if (!m_mainScene) {
        return;
    }
    for (engine::Ref* object : *m_lights) {
        VZRole* light = static_cast<VZRole*>(object);
        const engine::Node* wood = nearestWood(light);
        if (!wood) {
            continue;
        }
        const engine::String* text = dynamic_cast<engine::String*>(light->getUserObject());
        // The text is a percentage, 50 giving 0.5. With the default 0.2 and the main layer at
        // -800, the rotation below is -(800 * 0.125) * 0.2 = -20.
        const float strength = text ? text->floatValue() / 100 : kDefaultLightStrength;
        light->setRoleBaseRotation(-(std::fabs(m_mainScene->getPositionX()) * 0.125f) * strength);
        const float half = wood->boundingBox().size.width * 0.5f;
        const float distance = std::fabs(worldPositionOf(light).x - worldPositionOf(wood).x);
        if (distance <= half) {
            // The value falls from 1 at the wood's edge to 0 at 20 units inside: 5 units in gives
            // 0.75.
            light->setRoleBaseAlpha(std::max(0.0f, 1 - (half - distance) / 20));
        }
    }
}

void VZMap::moveCamera()
{
    if (!m_mainScene) {
        return;
    }
    const float winWidth = engine::Director::getInstance()->getWinSize().width;
    const engine::Point world = m_mainScene->convertToWorldSpace(m_cameraTarget);
    // Sideways a sixth of the gap is closed per step: in a window 960 wide, a target at 600 gives
    // (480 - 600) / 6 = -20. The height gap is not eased.
    const float dx = (winWidth * 0.5f - world.x) / kCameraEase;
    const float dy = kCameraHeight - world.y;
    const float mainX = m_mainScene->getPositionX() + dx;
    // With a window of 960, a map of 2000 and a lock of 1500, the main layer must stay between
    // -540 and 0. A step that would leave this range is dropped for all layers, not shortened.
    const bool horizontal = mainX <= 0 && mainX >= winWidth - m_mapWidth && mainX >= winWidth - m_lockWidth;
    for (engine::Ref* object : *m_scenes) {
        VZMapScene* scene = static_cast<VZMapScene*>(object);
        const float speed = speedOf(scene);
        engine::Point position = scene->getPosition();
        if (horizontal) {
            position.x += dx * speed;
        }
        position.y += dy * speed;
        scene->setPosition(position);
    }
}

engine::Node* VZMap::nearestWood(engine::Node* node) const
{
    if (!node) {
        return nullptr;
    }
    const engine::Point from = worldPositionOf(node);
    engine::Node* nearest = nullptr;
    float best = 0;
    for (engine::Ref* object : *m_woods) {
        engine::Node* wood = static_cast<engine::Node*>(object);
        const engine::Point at = worldPositionOf(wood);
        const float distance = std::hypot(at.x - from.x, at.y - from.y);
        if (!nearest || distance < best) {
            nearest = wood;
            best = distance;
        }
    }
    return nearest;
}

void VZMap::runShakeAction(int level, float fps, float seconds)
{
    for (engine::Ref* object : *m_scenes) {
        VZMapScene* scene = static_cast<VZMapScene*>(object);
        engine::Layer* shaken = scene->getLayerShake();
        // A shake cut short can leave the layer off its place, so the new one starts from the
        // origin.
        shaken->stopAllActions();
        shaken->setPosition(engine::Point(0, 0));
        SharkAction* shake = SharkAction::create();
        shake->initWith(level, engine::Point(0, 0), speedOf(scene));
        shake->setInvocation(engine::Invocation::create(scene, menu_selector(VZMapScene::onShakeEnd)));
        VZSpeed* speed = VZSpeed::create(shake, kFrameInterval);
        // The rate is passed as the length of a frame, 20 giving 0.05 s, so fps must not be 0.
        speed->changeFps(1.0f / fps, seconds);
        shaken->runAction(speed);
    }
}
