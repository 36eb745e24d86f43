/*
 * One manager serves the process, created on the first sharedManager call. Finishing a video only
 * logs its placement; PurchaseGrants::countVideo raises the watch count separately.
 */
#include "game/shop/AdUIManager.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

AdUIManager* AdUIManager::sharedManager()
{
    static AdUIManager* manager = new AdUIManager();
    return manager;
}

AdUIManager::AdUIManager()
{
    VZLeakUtils::share()->addClass("AdUIManager");
}

AdUIManager::~AdUIManager()
{
    VZLeakUtils::share()->removeClass("AdUIManager");
}

void AdUIManager::onAdFinish(const std::string& placement)
{
    Log::sharedLog()->logInfo(1, "AdUIManager::onAdFinish(%s)", placement.c_str());
}
