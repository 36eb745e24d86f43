#pragma once

#include <string>

// One product of the store price list the host sends.
struct ShopOnlineSkuItemData {
    std::string productId;
    std::string productIdGame;
    std::string price;
    std::string priceAmount;
    std::string priceCurrencyCode;
    std::string title;
    std::string description;
};
