#pragma once

#include "engine/base/Ref.h"

#include <string>

// One goods of the arena shop: what it grants (type 1 item or currency, 2 hero, 3 shown like a
// hero), how many, and its price in a currency.
class ArenaShopData : public engine::Ref {
public:
    static ArenaShopData* create();

    int itemType = 0;
    std::string itemId;
    int itemNums = 0;
    int itemPriceType = 0;
    int itemPrice = 0;
};
