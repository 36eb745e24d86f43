/*
 * Makes an empty layer that stands in for a screen and can be recognised by its node name and a
 * log line.
 */
#include "game/ui/screens/PlaceholderLayer.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

PlaceholderLayer* PlaceholderLayer::create(const std::string& screenName, int uiId)
{
    return engine::createWithInit<PlaceholderLayer>(screenName, uiId);
}

PlaceholderLayer::PlaceholderLayer() { VZLeakUtils::share()->addClass("PlaceholderLayer"); }

PlaceholderLayer::~PlaceholderLayer() { VZLeakUtils::share()->removeClass("PlaceholderLayer"); }

bool PlaceholderLayer::init(const std::string& screenName, int uiId)
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The name and id come from the table row, so one class can stand in for different ids.
    setName(screenName);
    Log::sharedLog()->logInfo(3, "placeholder screen %s for UI %d", screenName.c_str(), uiId);
    return true;
}
