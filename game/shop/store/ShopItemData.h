#pragma once

#include "game/shop/store/strSepData.h"

#include <rapidjson/document.h>

#include <string>

// One item of a shop category: what a purchase grants, how it is shown and what it costs. The
// price kind -1 is a store product paid with real money; any other kind is the id of the
// in-game currency that pays for it.
struct ShopItemData {
    std::string icon;   // empty: the icon of the item num.first from the item table
    int itemId = 0;     // the item the purchase grants
    int recordType = 0; // read and kept
    strSepData num;     // icon item id; reward count
    std::string ext;    // ";"-flags: "new" badge, "sale" badge, "limit" badge text
    std::string productId;
    std::string title;
    strSepData priceKRW; // price kind and price outside Chinese
    strSepData priceRmb; // price kind and price in Chinese, and every language's price text

    // Reads one element of a category array; productIdFormat holds one "%d" for the reward count
    // and names the product when the element has no "productId" of its own. False when "num" or
    // a price is not a ";"-pair.
    bool initData(const rapidjson::Value& element, const std::string& productIdFormat);

    // The localised title.
    std::string getTitle() const;
    // The price kind and the price for the current language.
    int getType() const;
    int getPrice() const;
    // The "price(rmb)" price followed by "rmb", in every language ("6rmb").
    std::string getPriceString() const;
    // The reward count: how many of itemId one purchase grants.
    int getRewardCount() const { return num.second; }

private:
    const strSepData& currentPrice() const;
};
