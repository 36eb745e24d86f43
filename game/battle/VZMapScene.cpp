/*
 * Builds one map layer as a tree of nodes and gives battle objects their place in it. The shake
 * layer holds the images, the animated figures and the flood layer; the flood layer, set at the
 * ground line, holds the roles, effects and drops. initWithData turns the item records into
 * sprites or figures and widens the map as it goes, and the add methods for roles, effects and
 * drops place nodes in the finished tree. Sprite batches are kept in dictionaries by name so that
 * later nodes can find them.
 */
#include "game/battle/VZMapScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZRole.h"
#include "game/battle/VZSpriteEffect.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/battle/VZMapSceneData.h"
#include "game/data/battle/VZMapSceneItemData.h"
#include "game/data/hub/VZMonsterData.h"

namespace {

const int kFloodZ = 99;
const int kFigureZ = 99;
const int kFigureSubType = 101;
const int kSharedImagesZ = 1;
// These four are orders inside the flood layer, where the role layer sits at 0: 98 and above draw
// over it, and -100 draws behind it.
const int kEffectUpZ = 100;
const int kEffectDownZ = 98;
const int kLowEffectDownZ = -100;
const int kDropZ = 103;
const char* const kLowEffectDownRes = "1032_R";
const char* const kLineItem = "line";
const char* const kSheetExtension = ".pkm";

bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The battle's map batch texture: the map record's resource, set by the battle layer.
std::string mapBatchTexture()
{
    const VZMission* mission = VZMission::currentMission();
    return strPlatformResName(mission ? mission->getMapBatch() : std::string(), kSheetExtension);
}

bool multipliesBelow(const std::string& file)
{
    // compare throws when its start lies past the end; the length test rules that out and makes
    // sure that all five characters exist, as in "abcde3_bei".
    return file.size() >= 10 && file.compare(5, 5, "3_bei") == 0;
}

engine::Layer* newSubLayer(engine::Node* parent, int zOrder)
{
    engine::Layer* layer = engine::Layer::create();
    parent->addChild(layer, zOrder);
    return layer;
}

} // namespace

VZMapScene* VZMapScene::create()
{
    return engine::createWithInit<VZMapScene>();
}

VZMapScene::VZMapScene()
{
    engine::assignRetained(m_dicBatchNode, engine::Dictionary::create());
    engine::assignRetained(m_dicRoleBatch, engine::Dictionary::create());
    engine::assignRetained(m_dicEffectUpBatch, engine::Dictionary::create());
    engine::assignRetained(m_dicEffectDownBatch, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZMapScene");
}

VZMapScene::~VZMapScene()
{
    setMapSceneData(nullptr);
    setDicBatchNode(nullptr);
    setDicRoleBatch(nullptr);
    setDicEffectUpBatch(nullptr);
    setDicEffectDownBatch(nullptr);
    VZLeakUtils::share()->removeClass("VZMapScene");
}

bool VZMapScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Each layer needs its parent first. Moving the shake layer carries the other two along, and
    // moving the flood layer carries the roles.
    m_layerShake = newSubLayer(this, 0);
    m_layerFlood = newSubLayer(m_layerShake, kFloodZ);
    m_layerFlood->setPositionY(m_flood);
    m_layerRole = newSubLayer(m_layerFlood, 0);
    return true;
}

void VZMapScene::setMapSceneData(VZMapSceneData* data)
{
    engine::assignRetained(m_mapSceneData, data);
}

void VZMapScene::setDicBatchNode(engine::Dictionary* batches)
{
    engine::assignRetained(m_dicBatchNode, batches);
}

void VZMapScene::setDicRoleBatch(engine::Dictionary* batches)
{
    engine::assignRetained(m_dicRoleBatch, batches);
}

void VZMapScene::setDicEffectUpBatch(engine::Dictionary* batches)
{
    engine::assignRetained(m_dicEffectUpBatch, batches);
}

void VZMapScene::setDicEffectDownBatch(engine::Dictionary* batches)
{
    engine::assignRetained(m_dicEffectDownBatch, batches);
}

// Type 0 counts from the top, 2 from the middle and the others from the bottom, which also applies
// without a record. In a window 640 high, 100 becomes 540, 420 or 100.
float VZMapScene::convertY(float y) const
{
    const float height = engine::Director::getInstance()->getWinSize().height;
    switch (m_mapSceneData ? m_mapSceneData->getPosType() : 1) {
    case 0:
        return height - y;
    case 2:
        return height * 0.5f + y;
    default:
        return y;
    }
}

void VZMapScene::initWithData(VZMapSceneData* data)
{
    // convertY reads the position type from this record, so it has to be set before the items are
    // placed.
    setMapSceneData(data);
    if (!data || !data->getArrayItems()) {
        return;
    }
    for (engine::Ref* object : *data->getArrayItems()) {
        VZMapSceneItemData* item = static_cast<VZMapSceneItemData*>(object);
        // This item is not drawn; its height becomes the ground line. With several, the last one
        // counts.
        if (item->getName() == kLineItem) {
            m_flood = convertY(item->getPositionY());
            m_layerFlood->setPositionY(m_flood);
        } else {
            addItem(item);
        }
    }
    m_floodHeight = 0;
}

void VZMapScene::addItem(VZMapSceneItemData* item)
{
    if (item->getType() != 0) {
        addAnimate(item);
    } else {
        addImage(item);
    }
}

// An item whose name starts with bg gets a batch from its own file, and a repeat makes another,
// which takes over the dictionary entry while the earlier one stays in the shake layer. Other
// items share one batch on the mission's map texture, drawn above the backgrounds.
engine::SpriteBatchNode* VZMapScene::imageBatchFor(const std::string& file, const std::string& itemName)
{
    const bool own = startsWith(itemName, "bg");
    const std::string texture = own ? file : mapBatchTexture();
    engine::SpriteBatchNode* batch = dynamic_cast<engine::SpriteBatchNode*>(m_dicBatchNode->objectForKey(texture));
    if (batch && !own) {
        return batch;
    }
    batch = engine::SpriteBatchNode::create(texture, engine::SpriteBatchNode::kDefaultCapacity);
    if (!batch) {
        return nullptr;
    }
    m_layerShake->addChild(batch, own ? 0 : kSharedImagesZ);
    m_dicBatchNode->setObject(batch, texture);
    return batch;
}

void VZMapScene::addImage(VZMapSceneItemData* item)
{
    const std::string file = item->getName() + ".png";
    engine::Sprite* sprite = createSpriteByFileName(file);
    if (!sprite) {
        return;
    }
    if (multipliesBelow(file)) {
        sprite->setBlendFunc(engine::BlendFunc::MULTIPLY);
    }
    // Inside a batch the item's order counts among that batch's sprites; without one it counts
    // directly in the shake layer.
    if (engine::SpriteBatchNode* batch = imageBatchFor(file, item->getName())) {
        batch->addChild(sprite, item->getZorder());
    } else {
        m_layerShake->addChild(sprite, item->getZorder());
    }
    setItemProperty(sprite, item);
    VZMap* map = VZMap::currentMap();
    // VZMap::nearestWood searches this list to pair a light with a wood.
    if (map && startsWith(item->getName(), "wood")) {
        map->getArrayWoods()->addObject(sprite);
    }
}

void VZMapScene::addAnimate(VZMapSceneItemData* item)
{
    // A name such as glow1$50 selects the record glow1 and carries the text 50, which
    // VZMap::resetLights reads as the light's strength in percent.
    const std::vector<std::string> parts = split(item->getName(), "$");
    VZMonsterData* record = VZMonsterData::create();
    record->initWith(parts[0]);
    VZRole* figure = VZRole::create();
    figure->setMapScene(this);
    figure->setRoleBaseScale(1.0f);
    if (parts.size() > 1) {
        figure->setUserObject(engine::String::create(parts[1]));
    }
    figure->setMonsterData(record);
    figure->initWithRoleID(record->getResID());
    figure->initWith(record->getID(), record->getAttribute(), record->getAttrLV());
    figure->setRoleType(1);
    const VZMap* map = VZMap::currentMap();
    figure->setPartnerNode(this, map ? map->getFloodHeight() : 0);
    figure->standOn(false);
    figure->setRoleSubType(kFigureSubType);
    m_layerShake->addChild(figure, kFigureZ);
    // The item's scale replaces the 1.0 set above, as the figure is a role.
    setItemProperty(figure, item);
    if (map && startsWith(item->getName(), "glow")) {
        map->getArrayLights()->addObject(figure);
    }
}

void VZMapScene::setItemProperty(engine::Node* node, VZMapSceneItemData* item)
{
    node->setPosition(item->getPositionX(), convertY(item->getPositionY()));
    // A role takes the horizontal scale alone, and the skew goes to its sprites, where a null one
    // is skipped.
    if (VZRole* role = dynamic_cast<VZRole*>(node)) {
        role->setRoleBaseScale(item->getScaleX());
        role->setRoleBaseRotation(item->getRotation());
        for (engine::Node* sprite : {static_cast<engine::Node*>(role->getSpriteRole()),
                 static_cast<engine::Node*>(role->getSpriteUp()), static_cast<engine::Node*>(role->getSpriteUnder())}) {
            if (sprite) {
                sprite->setSkewX(item->getSkewX());
                sprite->setSkewY(item->getSkewY());
            }
        }
    } else {
        node->setScaleX(item->getScaleX());
        node->setScaleY(item->getScaleY());
        node->setRotation(item->getRotation());
        node->setSkewX(item->getSkewX());
        node->setSkewY(item->getSkewY());
        // A skew of exactly 180 also flips the other axis, so a vertical scale of 1 becomes -1.
        if (item->getSkewX() == 180) {
            node->setScaleY(-node->getScaleY());
        }
        if (item->getSkewY() == 180) {
            node->setScaleX(-node->getScaleX());
        }
    }
    // Measured after scaling and rotating, since both change the bounding box. A node at 900 with
    // a box 300 wide reaches 1050. The farthest edge is kept, and for the main layer VZMap takes
    // it as the camera's limit.
    const float right = node->getPositionX() + node->boundingBox().size.width * 0.5f;
    if (right > m_mapWidth) {
        m_mapWidth = right;
    }
}

void VZMapScene::addRole(engine::Node* node, const std::string&)
{
    m_layerRole->addChild(node, node->getZOrder());
}

// Finds or creates the batch for one effect name. Order and blending are set at creation, so a
// later call with other values gets the batch as it is. A failed creation is not stored, and the
// next call tries again.
engine::SpriteBatchNode* VZMapScene::effectBatch(engine::Dictionary* batches, const std::string& sheet,
    const std::string& name, int zOrder, bool additive)
{
    engine::SpriteBatchNode* batch = dynamic_cast<engine::SpriteBatchNode*>(batches->objectForKey(name));
    if (batch) {
        return batch;
    }
    batch = engine::SpriteBatchNode::create(strPlatformResName(sheet, kSheetExtension),
        engine::SpriteBatchNode::kDefaultCapacity);
    if (!batch) {
        return nullptr;
    }
    m_layerFlood->addChild(batch, zOrder);
    if (additive) {
        batch->setBlendFunc(engine::BlendFunc::ADDITIVE);
    }
    batches->setObject(batch, name);
    return batch;
}

void VZMapScene::addEffectUp(engine::Node* node, const std::string& name, bool additive)
{
    engine::SpriteBatchNode* batch = effectBatch(m_dicEffectUpBatch, name + "_effup", name, kEffectUpZ, additive);
    // Without a batch the node goes straight into the flood layer and takes the order the batch
    // would have had.
    engine::Node* parent = batch ? static_cast<engine::Node*>(batch) : m_layerFlood;
    parent->addChild(node, batch ? node->getZOrder() : kEffectUpZ);
}

void VZMapScene::addEffectDown(engine::Node* node, const std::string& name, bool additive)
{
    const int zOrder = name == kLowEffectDownRes ? kLowEffectDownZ : kEffectDownZ;
    // Up and down effects have separate dictionaries, so one name can have a batch in each.
    engine::SpriteBatchNode* batch = effectBatch(m_dicEffectDownBatch, name + "_effdown", name, zOrder, additive);
    engine::Node* parent = batch ? static_cast<engine::Node*>(batch) : m_layerFlood;
    parent->addChild(node, batch ? node->getZOrder() : zOrder);
}

void VZMapScene::addItemData(engine::Node* node)
{
    m_layerFlood->addChild(node, kDropZ);
}

void VZMapScene::addCoin(engine::Node* node)
{
    // The batch is made with the first coin and then shared. If that fails the pointer stays null,
    // the coin goes into the flood layer and the next one tries again.
    if (!m_batchNodeDropItem) {
        m_batchNodeDropItem = engine::SpriteBatchNode::create(strPlatformResName("item_drop", kSheetExtension),
            engine::SpriteBatchNode::kDefaultCapacity);
        if (m_batchNodeDropItem) {
            m_layerFlood->addChild(m_batchNodeDropItem, kDropZ);
        }
    }
    engine::Node* parent = m_batchNodeDropItem ? static_cast<engine::Node*>(m_batchNodeDropItem) : m_layerFlood;
    parent->addChild(node, m_batchNodeDropItem ? node->getZOrder() : kDropZ);
}

void VZMapScene::onShakeEnd(engine::Ref*)
{
    // VZMap::runShakeAction passes this method as the shake's callback, and any offset still left
    // is cleared here.
    m_layerShake->setPosition(engine::Point(0, 0));
}
