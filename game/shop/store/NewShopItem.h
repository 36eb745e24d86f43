#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Sprite.h"
#include "game/common/DataProperty.h"
#include "game/shop/store/ShopItemData.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
} // namespace engine

class NewShopData;
class NewShopLayer;

// One cell of the shop's pages: an item's button with its title, badges, picture and price. A
// store product (price kind -1) is bought for real money through the host; a cell priced in an
// in-game currency only shows its price.
class NewShopItem : public engine::Sprite {
public:
    static NewShopItem* create(NewShopLayer* shop, NewShopData* data, const ShopItemData& item, float rotation);

    NewShopItem();
    ~NewShopItem() override;
    bool init(NewShopLayer* shop, NewShopData* data, const ShopItemData& item, float rotation);

    QV_PROPERTY(engine::Sprite*, ItemPic)
    QV_PROPERTY(engine::LabelTTF*, TitleLabel)
    QV_PROPERTY(engine::Sprite*, NewPic)
    QV_PROPERTY(engine::Sprite*, SalePic)
    QV_PROPERTY(engine::Sprite*, LimitPic)
    QV_PROPERTY(engine::LabelTTF*, LimitLabel)
    QV_PROPERTY(engine::Sprite*, PricePic)
    QV_PROPERTY(engine::LabelTTF*, PriceLabel)
    QV_PROPERTY(bool, IsGP)
    QV_PROPERTY(int, PriceNum)
    QV_PROPERTY(int, RewardNum)
    QV_PROPERTY(int, ItemId)

    engine::ControlButton* getButton() const { return m_button; }
    const std::string& getProductId() const { return m_productId; }

    // The button: buys a store product (login first), refused while the shop's purchase runs.
    void onClickBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    void addBadges(const ShopItemData& item, const engine::Size& size);
    void addPicture(const ShopItemData& item, const engine::Size& size);
    void addPrice(const ShopItemData& item, const engine::Size& size);

    NewShopLayer* m_shop = nullptr;
    NewShopData* m_data = nullptr;
    engine::ControlButton* m_button = nullptr;
    std::string m_productId;
};
