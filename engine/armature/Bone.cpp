/*
 * Places a bone by combining its own pose with the current frame's and shows one sprite from its
 * list of displays. Sprites are made the first time their display is chosen, then kept and
 * retained by the bone, so switching back and forth only adds and removes children.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// Poses hold skews in radians while setRotation gets degrees.
const float kDegreesPerRadian = 57.29577951f;

std::string withoutExtension(const std::string& name)
{
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

Bone* Bone::create(const BoneData& data)
{
    return createWithInit<Bone>(data);
}

// Balances the retain in displaySprite; slots whose display was not created are still null.
Bone::~Bone()
{
    for (Sprite* sprite : m_sprites) {
        if (sprite) {
            sprite->release();
        }
    }
}

bool Bone::init(const BoneData& data)
{
    if (!Node::init()) {
        return false;
    }
    m_data = data;
    setName(data.name);
    m_sprites.assign(data.displays.size(), nullptr);
    // The neutral pose leaves the bone at its own placement until a movement frame is applied.
    applyPose(BonePose());
    changeDisplayByIndex(data.displays.empty() ? -1 : 0);
    return true;
}

Sprite* Bone::displaySprite(int index)
{
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) {
        return nullptr;
    }
    Sprite*& sprite = m_sprites[static_cast<size_t>(index)];
    const std::string& name = m_data.displays[static_cast<size_t>(index)].name;
    // A display whose sprite frame is not in the cache leaves its slot null, so a later switch to
    // it tries again.
    if (!sprite && SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        sprite = Sprite::createWithSpriteFrameName(name);
        if (sprite) {
            // Without this reference, removing the sprite from the bone could destroy it while
            // m_sprites still points to it.
            sprite->retain();
            std::shared_ptr<const TextureData> texture = ArmatureDataManager::getInstance()->getTextureData(withoutExtension(name));
            if (texture) {
                sprite->setAnchorPoint(Point(texture->pivotX, texture->pivotY));
            }
        }
    }
    return sprite;
}

void Bone::changeDisplayByIndex(int index)
{
    if (index == m_displayIndex) {
        return;
    }
    // Must come before m_displayIndex changes, because getDisplayRenderNode finds the old sprite
    // through that index.
    if (Node* shown = getDisplayRenderNode()) {
        removeChild(shown, false);
    }
    m_displayIndex = index;
    if (Sprite* sprite = displaySprite(index)) {
        addChild(sprite, 0);
    }
}

Node* Bone::getDisplayRenderNode() const
{
    if (m_displayIndex < 0 || m_displayIndex >= static_cast<int>(m_sprites.size())) {
        return nullptr;
    }
    Sprite* sprite = m_sprites[static_cast<size_t>(m_displayIndex)];
    return sprite && sprite->getParent() == this ? sprite : nullptr;
}

// With an own x of 10 and a frame x of 3 the bone sits at 13; own scale 2 and frame scale 0.5 give
// 1.
void Bone::applyPose(const BonePose& frame)
{
    const BonePose& own = m_data.pose;
    setPosition(Point(own.x + frame.x, own.y + frame.y));
    setScaleX(own.scaleX * frame.scaleX);
    setScaleY(own.scaleY * frame.scaleY);
    setRotation((own.skewX + frame.skewX) * kDegreesPerRadian);
}

} // namespace engine
