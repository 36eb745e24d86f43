#pragma once

#include <functional>
#include <string>

namespace engine {
class Ref;
}

// What the folders below the screens ask of the UI layer (game/ui): toasts for the save and the
// data hub, and the screen registry and toasts for the host facade, whose JVM tests replace them
// to watch it. Filled by HookConnections::connectUI (game/app) when the library loads; until
// then nothing is shown and no screen is open.
struct UIHooks {
    static UIHooks& shared();

    // Toast::showSystemRemind: the system remind banner.
    std::function<void(const std::string& text)> showSystemRemind = [](const std::string&) {};
    // Toast::showToast: a toast banner.
    std::function<void(const std::string& text)> showToast = [](const std::string&) {};

    // UIManager: whether a UI id is open (a child of the UI layer with that tag), open one (true
    // when it opened), close one.
    std::function<bool(int uiId)> isUiOpen = [](int) { return false; };
    std::function<bool(int uiId)> showUi = [](int) { return false; };
    std::function<void(int uiId)> removeUi = [](int) {};
    // UIManager::removeAllUiByMain: closes every screen above the main ones; true when one closed.
    std::function<bool()> removeAllUiByMain = [] { return false; };
    // UIManager::supportAndroidBackUI: false while a screen that refuses the back key is open.
    std::function<bool()> supportAndroidBackUI = [] { return true; };

    // NetworkConnectLayer::showNetworkConnectLayer and hideNetworkConnectLayer: the facade's
    // network-wait overlay (UI 500). It opens only with an object and show; answers false when it
    // just opened, otherwise show. hide(ok, notify, withError) closes it.
    std::function<bool(engine::Ref* object, bool show)> showNetworkConnectLayer = [](engine::Ref*, bool show) {
        return show;
    };
    std::function<void(bool ok, bool notify, bool withError)> hideNetworkConnectLayer = [](bool, bool, bool) {};
};
