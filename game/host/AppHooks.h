#pragma once

#include <functional>

// What the host facade and the feature folders ask of the application shell (game/app): the
// root scene's answers. Filled by HookConnections::connectApp when the library loads; until then
// the partner gate is shut.
struct AppHooks {
    static AppHooks& shared();

    // VZGameScene::checkToShowAd: whether the partner interstitial may show (the rewarded-video
    // diversion of startAdBuy).
    std::function<bool()> checkToShowAd = [] { return false; };
};
