#pragma once

#include "game/common/EnumGameSceneStatus.h"

#include <functional>

namespace engine {
class Node;
} // namespace engine

// What the host facade and the feature folders ask of the application shell (game/app): the
// root scene's answers. Filled by HookConnections::connectApp when the library loads; until then
// the partner gate is shut, the battle gets no slow motion or screen shake, the scene-flow status
// reads as no action and there is no root layer to lay overlays on.
struct AppHooks {
    static AppHooks& shared();

    // VZGameScene::checkToShowAd: whether the partner interstitial may show (the rewarded-video
    // diversion of startAdBuy).
    std::function<bool()> checkToShowAd = [] { return false; };
    // VZGameScene::resetAdTime: the partner interstitial's timer starts again (after one closed).
    std::function<void()> resetAdTime = [] {};
    // VZGameScene::runWorldFpsChange: world slow motion at `fps` steps a second for `seconds`.
    std::function<void(int level, float fps, float seconds)> runWorldFpsChange = [](int, float, float) {};
    // VZGameScene::runSharkAction: the screen shake of a level.
    std::function<void(int level, float fps, float seconds)> runSharkAction = [](int, float, float) {};
    // VZGameScene::setGameStatus: the scene-flow status the next root tick builds (the hero
    // selection's battles, the trial).
    std::function<void(EnumGameSceneStatus status)> setGameStatus = [](EnumGameSceneStatus) {};
    // VZGameScene::getCurrentStatus: the scene-flow status last asked for (the tutorial's city
    // trigger).
    std::function<EnumGameSceneStatus()> currentStatus = [] { return kGameSceneStatusNone; };
    // VZGameScene::shareGameScene: the root layer, which carries the tutorial's overlays.
    std::function<engine::Node*()> rootLayer = []() -> engine::Node* { return nullptr; };
};
