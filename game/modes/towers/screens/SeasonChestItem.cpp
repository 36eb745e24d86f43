/*
 * Draws one bag cell from a slot background and an icon sprite above it. init() must succeed
 * before initWithItemdData(), which swaps the icon frame and uses the sprite unchecked. The same
 * cell can be filled again and again as the grid reuses it.
 */
#include "game/modes/towers/screens/SeasonChestItem.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/tables/ItemData.h"

SeasonChestItem* SeasonChestItem::create()
{
    return engine::createWithInit<SeasonChestItem>();
}

SeasonChestItem::SeasonChestItem()
{
    VZLeakUtils::share()->addClass("SeasonChestItem");
}

SeasonChestItem::~SeasonChestItem()
{
    VZLeakUtils::share()->removeClass("SeasonChestItem");
}

bool SeasonChestItem::init()
{
    engine::Texture2D* items = engine::TextureCache::getInstance()->textureForKey(std::string("items") + ".png");
    if (!initWithTexture(items, engine::Rect(0, 0, 1, 1))) {
        return false;
    }
    addChild(createSpriteByFileName("hero/UI_hero_BG07.png"));
    m_spriteItem = engine::Sprite::create();
    addChild(m_spriteItem, 1);
    return true;
}

// A null item or an icon without a cached frame hides the sprite, so a reused cell does not keep
// showing its previous chest.
void SeasonChestItem::initWithItemdData(ItemData* item)
{
    engine::SpriteFrame* frame =
        item ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(item->getIcon()) : nullptr;
    if (frame) {
        m_spriteItem->setDisplayFrame(frame);
    }
    m_spriteItem->setVisible(frame != nullptr);
}
