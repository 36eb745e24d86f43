#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine

class ChestData;

// One chest card of the chest shop (280 x 410 around its origin): the chest's star count and
// title, its picture and description, and the one-draw and ten-draw buttons with their prices.
// Buying checks that the chest can open and that the player holds the price, opens the result
// screen (UI 61 or 62), and only then pays (source 60) and hands the chest to the result screen,
// which draws.
class NewChestViewItem : public engine::Layer {
public:
    static constexpr int kUiId = 60;
    static constexpr int kCoinTab = 1;
    static constexpr int kDiamondTab = 2;

    static NewChestViewItem* create();

    NewChestViewItem();
    ~NewChestViewItem() override;
    bool init() override;

    // Tab 1 shows chest row 2 x index with coin icons, tab 2 row 2 x index + 1 with diamond icons
    // and the badge. Without such a row the card keeps its first look and its buttons do nothing.
    void updataInfo(int type, int index);

    void onBuyOne(engine::Ref* sender, engine::ControlEvent event);
    void onBuyTen(engine::Ref* sender, engine::ControlEvent event);

    ChestData* getChestData() const { return m_chest; }
    engine::LabelTTF* getLabTitle() const { return m_title; }
    engine::LabelTTF* getLabStar() const { return m_star; }
    engine::Sprite* getChestPicture() const { return m_picture; }
    engine::ControlButton* getBtnOne() const { return m_btnOne; }
    engine::ControlButton* getBtnTen() const { return m_btnTen; }
    engine::LabelTTF* getLabOnePrice() const { return m_priceOne; }
    engine::LabelTTF* getLabTenPrice() const { return m_priceTen; }
    engine::Sprite* getOnePriceIcon() const { return m_iconOne; }
    engine::Sprite* getTenPriceIcon() const { return m_iconTen; }
    engine::LabelTTF* getLabDes() const { return m_des; }
    engine::Sprite* getBadge() const { return m_badge; }

private:
    engine::LabelTTF* addLabel(float size, const engine::Point& anchor, const engine::Point& position);
    engine::ControlButton* addBuyButton(const char* normal, const char* pressed, float width, float x,
                                        const char* caption);
    engine::Sprite* addSprite(const std::string& file, const engine::Point& position, float scale);
    void buy(int draws);

    ChestData* m_chest = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_star = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::ControlButton* m_btnOne = nullptr;
    engine::ControlButton* m_btnTen = nullptr;
    engine::Sprite* m_iconOne = nullptr;
    engine::Sprite* m_iconTen = nullptr;
    engine::LabelTTF* m_priceOne = nullptr;
    engine::LabelTTF* m_priceTen = nullptr;
    engine::LabelTTF* m_des = nullptr;
    engine::Sprite* m_badge = nullptr;
};
