#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class LabelTTF;
class LayerColor;
}

class BackPackItemData;

// The icon cell of the backpack grid: a cell frame and the item's icon.
class HeroPackItem : public engine::Sprite {
public:
    static HeroPackItem* create();
    bool init() override;
    // Shows the row's icon, or hides the icon without a row.
    void showRow(BackPackItemData* row);
    engine::Sprite* getSpriteItem() const { return m_spriteItem; }

private:
    engine::Sprite* m_spriteItem = nullptr;
};

// The overlay cell drawn over an icon cell: the count, the upgrade badge and the stars.
class HeroPackItemNumLayer : public engine::Layer {
public:
    static HeroPackItemNumLayer* create();
    bool init() override;
    void showRow(BackPackItemData* row);
    void setUpgraceLV(int level);
    // min(star, 5) stars; the stars shown before are removed first.
    void setEquipStar(int star);

    engine::LabelTTF* getLabNum() const { return m_labNum; }
    engine::LayerColor* getLayerColor() const { return m_badge; }
    engine::LabelTTF* getLabUpgrace() const { return m_labUpgrace; }
    int getStarCount() const;

    static constexpr int kStarTag = 77;

private:
    engine::Size m_cell;
    engine::LabelTTF* m_labNum = nullptr;
    engine::LayerColor* m_badge = nullptr;
    engine::LabelTTF* m_labUpgrace = nullptr;
};
