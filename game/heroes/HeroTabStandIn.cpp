/*
 * Builds the placeholder tab page; create() returns an autoreleased page, or null when init()
 * fails.
 */
#include "game/heroes/HeroTabStandIn.h"

HeroTabStandIn* HeroTabStandIn::create(const std::string& uiName)
{
    auto* page = new HeroTabStandIn(uiName);
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

HeroTabStandIn::HeroTabStandIn(const std::string& uiName)
    : TabLayer(uiName)
{
}
