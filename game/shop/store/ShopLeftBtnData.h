#pragma once

#include <string>

// One category of the shop catalogue: its button caption key, the name of its item list and the
// rotations of the six cells of a page (";"-separated degrees).
struct ShopLeftBtnData {
    std::string btnName;
    std::string key;
    std::string rotation;
};
