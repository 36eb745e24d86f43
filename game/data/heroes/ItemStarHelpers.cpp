/*
 * Looks up an equipment's star count and draws that many star images on an icon. Widgets get image
 * views and other nodes get sprites, each with its own offsets, and both kinds stop at five stars.
 */
#include "game/data/heroes/ItemStarHelpers.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "game/common/NodeUtils.h"
#include "game/data/hub/EquipData.h"

#include <algorithm>

namespace {

const char* const kStarImage = "icon_yellowstar.png";
const int kMaxStars = 5;

} // namespace

int getItemStarNum(int equipmentId)
{
    // The record is created just to reach the base record through the id.
    EquipData* equipment = EquipData::create();
    equipment->initWithID(equipmentId);
    EquipBaseData* base = equipment->getEquipBaseData();
    return base ? base->getStar() : 0;
}

void addItemStar(engine::ui::Widget* widget, int equipmentId)
{
    if (!widget) {
        return;
    }
    const int stars = std::min(getItemStarNum(equipmentId), kMaxStars);
    // The image is taken from the sprite sheet when its frame is loaded, otherwise from a file of
    // the same name.
    const bool framed = engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable(kStarImage);
    for (int i = 0; i < stars; ++i) {
        engine::ui::ImageView* star = engine::ui::ImageView::create();
        star->loadTexture(kStarImage, framed ? engine::ui::UI_TEX_TYPE_PLIST : engine::ui::UI_TEX_TYPE_LOCAL);
        // The third star (i = 2) lands at x = 24 - 25 = -1.
        star->setPosition(engine::Point(12.0f * i - 25, -25));
        widget->addChild(star);
    }
}

void addItemStar(int equipmentId, engine::Sprite* sprite)
{
    // A null sprite passes through as a null node, which the node overload ignores.
    addItemStar(static_cast<engine::Node*>(sprite), getItemStarNum(equipmentId));
}

void addItemStar(engine::Node* node, int count)
{
    if (!node) {
        return;
    }
    // A count of zero or less adds nothing.
    for (int i = 0; i < std::min(count, kMaxStars); ++i) {
        engine::Sprite* star = createSpriteByFileName(kStarImage);
        star->setAnchorPoint(engine::Point(0, 0));
        star->setPosition(engine::Point(3.0f + 12.0f * i, 3));
        node->addChild(star);
    }
}
