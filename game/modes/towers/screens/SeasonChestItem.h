#pragma once

#include "engine/scene/Sprite.h"

class ItemData;

// One cell of the season chest bag: the slot background with the chest's icon on it.
class SeasonChestItem : public engine::Sprite {
public:
    static SeasonChestItem* create();

    SeasonChestItem();
    ~SeasonChestItem() override;
    bool init() override;

    virtual engine::Sprite* getSpriteItem() const { return m_spriteItem; }
    virtual void setSpriteItem(engine::Sprite* sprite) { m_spriteItem = sprite; }
    // Shows the item's icon frame.
    void initWithItemdData(ItemData* item);

private:
    engine::Sprite* m_spriteItem = nullptr;
};
