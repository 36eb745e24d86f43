/*
 * Builds labels, sprites and control buttons for screens laid out in code, and swaps their
 * pictures later. The add functions create a node, place it, attach it to the given parent and
 * return it, so the caller can go on adjusting it. Missing art is met in two ways: the picture
 * functions fall back to an empty node, while setSpriteImage reports failure and keeps the old
 * picture. Positions are used as given, so a caller working in design units converts them with
 * pointByScale first.
 */
#include "game/ui/widgets/CodeViewNodes.h"

#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Rect.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/ui/widgets/WidgetCreate.h"

namespace {

const int kControlTouchPriority = 1;

} // namespace

engine::Point pointByScale(float x, float y)
{
    return engine::Point(byContentScale(x), byContentScale(y));
}

engine::LabelTTF* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3B& colour,
                           const engine::Point& anchor, const engine::Point& position, int z)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

engine::Sprite* pictureSprite(const std::string& file)
{
    engine::Sprite* sprite = createSpriteByFileName(file);
    // The empty sprite lets addSprite position and attach the result without a null check.
    return sprite ? sprite : engine::Sprite::create();
}

engine::Scale9Sprite* pictureScale9(const std::string& file)
{
    engine::Scale9Sprite* sprite = createScale9spriteByFileName(file);
    return sprite ? sprite : engine::Scale9Sprite::create();
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Point& position, int z)
{
    engine::Sprite* sprite = pictureSprite(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

engine::ControlButton* addButton(engine::Node* parent, const char* normal, const char* highlighted,
                                 const engine::Point& position, int z)
{
    // The null disabled image leaves that state without a picture of its own.
    engine::ControlButton* button = WidgetCreate::createButtonCC(false, "", z, position, normal, highlighted, nullptr);
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(kControlTouchPriority);
    parent->addChild(button, z);
    return button;
}

bool setSpriteImage(engine::Sprite* sprite, const std::string& file)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) {
        Log::sharedLog()->logInfo(3, "setSpriteImage: %s cannot be loaded", file.c_str());
        return false;
    }
    sprite->setTexture(texture);
    // The rectangle has to follow the texture: a 128x128 image seen through the old 64x64
    // rectangle would show only a quarter of itself.
    sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    return true;
}

void onRelease(engine::ControlButton* button, engine::Ref* target, engine::SEL_CCControlHandler action)
{
    button->addTargetWithActionForControlEvents(target, action, engine::ControlEventTouchUpInside);
}

void setButtonImage(engine::ControlButton* button, const std::string& file)
{
    engine::Scale9Sprite* normal = createScale9spriteByFileName(file);
    button->setPreferredSize(normal->getPreferredSize());
    button->setBackgroundSpriteForState(normal, engine::ControlStateNormal);
    // Each state gets a sprite object of its own, because a node can have only one parent and
    // cannot be added twice.
    button->setBackgroundSpriteForState(createScale9spriteByFileName(file), engine::ControlStateHighlighted);
}
