#pragma once

#include <string>

// One gift pack of "data/gift.txt". The description texts are ";"-separated: field 1 the store
// product id, field 2 the price, fields 3 on the rewards "id:count" (id 0: the hero whose id is
// the count; ids up to 99 currencies, higher ids backpack items).
struct GiftItem {
    int id = -1;
    std::string image;
    std::string data;
    std::string hero; // the hero the pack is about, or empty
    std::string alt;  // the description used instead of data once the hero is owned, or empty
    std::string nameKey;
    std::string priceKey;
};
