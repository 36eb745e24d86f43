#pragma once

#include "engine/base/Ref.h"
#include "game/shop/store/ShopItemData.h"
#include "game/shop/store/ShopLeftBtnData.h"
#include "game/shop/store/ShopOnlineSkuItemData.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// The shop catalogue "data/recharge.txt" (stored scrambled), read once and kept whole for the
// run: its categories, the items of each category and the store's price list that the host may
// send. Created on first use.
class NewShopData : public engine::Ref {
public:
    static NewShopData* sharedManager();

    virtual std::vector<ShopLeftBtnData> getBtnVec() const;
    // Whether the store's prices arrived; false only while the host wants them before buying.
    virtual bool getSkuOnCallback() const;

    // The items of the category array named key, in file order; unreadable items are left out.
    std::vector<ShopItemData> getShopItemData(const std::string& key);
    // Whether an item of the categories "diamond", "coin" or "other" has this product id.
    bool isShopProductID(const std::string& productId);
    // The item of those categories with this product id; false when there is none.
    bool findShopProduct(const std::string& productId, ShopItemData& out);
    // The host's store price list ({"items": [...]}); true when at least one product was read.
    bool skusInforCallback(const std::string& json);
    const std::vector<ShopOnlineSkuItemData>& getSkuItems() const { return m_skuItems; }

private:
    NewShopData();
    ~NewShopData() override;
    void init();

    std::vector<ShopLeftBtnData> m_btnVec;
    rapidjson::Document m_document;
    std::vector<ShopOnlineSkuItemData> m_skuItems;
    bool m_skuOnCallback = true;
};

// Whether one of the items has exactly this product id.
bool isShopItemProduct(std::vector<ShopItemData>& items, const std::string& productId);
