/*
 * Builds the one shared table of calls by which the host facade reaches the screen registry and
 * the remind banner, filling the six entries that HostStandIns declares without a default.
 */
#include "game/host/HostStandIns.h"

#include "engine/scene/Layer.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"

namespace {

UIManager* registry()
{
    return UIManager::shareManager();
}

HostStandIns makeStandIns()
{
    HostStandIns standIns;
    standIns.isUiOpen = [](int id) {
        engine::Layer* layer = registry()->getUiLayer();
        // Without a UI layer each id counts as closed.
        return layer && layer->getChildByTag(id) != nullptr;
    };
    standIns.showUi = [](int id) { return registry()->showUIById(id, nullptr) != nullptr; };
    standIns.removeUi = [](int id) { registry()->removeUIByID(id); };
    standIns.removeAllUiByMain = [] { return registry()->removeAllUiByMain(); };
    standIns.supportAndroidBackUI = [] { return registry()->supportAndroidBackUI(); };
    standIns.showSystemRemind = [](const std::string& text) { Toast::sharedToast()->showSystemRemind(text); };
    return standIns;
}

} // namespace

HostStandIns& HostStandIns::shared()
{
    static HostStandIns standIns = makeStandIns();
    return standIns;
}
