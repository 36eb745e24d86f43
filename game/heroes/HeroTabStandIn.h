#pragma once

#include "game/ui/TabLayer.h"

#include <string>

// Temporary: an empty tab page in place of the equipment pages of the hero screen until they are
// built.
class HeroTabStandIn : public TabLayer {
public:
    static HeroTabStandIn* create(const std::string& uiName);

    explicit HeroTabStandIn(const std::string& uiName);
};
