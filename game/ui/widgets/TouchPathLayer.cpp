/*
 * Plays a short sprite animation wherever a touch begins. init loads the frames and builds one
 * batch node; each touch then adds a sprite to that batch, and a callback at the end of its
 * animation removes it again.
 */
#include "game/ui/widgets/TouchPathLayer.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"

namespace {

// Lower numbers are asked first, which puts this layer ahead of controls at priority 1.
const int kTouchPriority = -130;
const int kBatchZOrder = 100;
const unsigned int kCapacity = 29;
// At 30 frames a second, 12 frames make the effect last 0.4 seconds.
const int kFrames = 12;
const int kFps = 30;
const float kEffectScale = 4;

} // namespace

TouchPathLayer* TouchPathLayer::create()
{
    return engine::createWithInit<TouchPathLayer>();
}

TouchPathLayer::TouchPathLayer()
{
    VZLeakUtils::share()->addClass("TouchPathLayer");
}

TouchPathLayer::~TouchPathLayer()
{
    VZLeakUtils::share()->removeClass("TouchPathLayer");
}

bool TouchPathLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("click_role.plist");
    m_batch = engine::SpriteBatchNode::create(strPlatformResName("click_role", ".png"), kCapacity);
    if (!m_batch) {
        return false;
    }
    // With both factors at ONE the effect's colour is added to what lies beneath: 0.3 over 0.5
    // gives 0.8, and black changes nothing.
    m_batch->setBlendFunc(engine::BlendFunc{engine::BlendFactor::ONE, engine::BlendFactor::ONE});
    addChild(m_batch, kBatchZOrder);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool TouchPathLayer::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*)
{
    addTouchPath(touch);
    // Claiming the touch does not keep it from the others, because swallowing is off.
    return true;
}

void TouchPathLayer::addTouchPath(engine::Touch* touch)
{
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setScale(kEffectScale);
    // Sprites in a batch must use the batch's texture, so it is taken from m_batch. The empty
    // rectangle shows nothing until the animation sets a frame.
    sprite->initWithTexture(m_batch->getTexture(), engine::Rect());
    sprite->setPosition(touch->getLocation());
    m_batch->addChild(sprite);
    engine::Animation* animation = createAnimation("click_role/%04d", kFrames, kFps, 0);
    // The callback receives the sprite that ran the sequence. Without it every touch would leave a
    // finished sprite in the batch.
    sprite->runAction(engine::Sequence::create({engine::Animate::create(animation),
        engine::CallFuncN::create(this, callfuncN_selector(TouchPathLayer::removeTouchPath))}));
}

void TouchPathLayer::removeTouchPath(engine::Node* sprite)
{
    if (sprite) {
        sprite->removeFromParentAndCleanup(true);
    }
}
