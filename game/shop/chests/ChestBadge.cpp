/*
 * Builds the badge sprite and hangs its caption on it as a child, so that moving or hiding the
 * badge takes the caption along.
 */
#include "game/shop/chests/ChestBadge.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"

namespace {

const float kCaptionSize = 16;

} // namespace

engine::Sprite* ChestBadge::create()
{
    engine::Sprite* badge = createSpriteByFileName("chest/UI_chest_BG02.png");
    engine::LabelTTF* caption =
        engine::LabelTTF::create(VZLanguage::share()->getString("高品质概率"), "Arial",
                                 byContentScale(kCaptionSize));
    // Anchored at its right edge, the caption grows to the left whatever the length of the
    // translation: on a badge 100 wide it ends at x = 58.
    caption->setAnchorPoint(engine::Point(1, 0));
    caption->setPosition(badge->getContentSize().width * 0.6f - 2, 5);
    caption->setColor(engine::Color3B(188, 255, 151));
    badge->addChild(caption);
    return badge;
}
