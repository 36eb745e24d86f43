#pragma once

#include <functional>

class UIObject;

// What the fight asks of the battle's screens above it. Filled by
// HookConnections::connectBattleScreens (game/app, run by connectBattle); until then a screen the
// fight opens is left as it opened.
struct BattleScreensHooks {
    static BattleScreensHooks& shared();

    // The settlement's win screen (UI 41) as it opened: VZWinView's presenter is told whether the
    // win passed the player's progress for the first time and fills the rewards
    // (VZWinPresenter::setFirstPass, initData), then VZWinView::setBossLevel. False when the
    // screen is no win screen.
    std::function<bool(UIObject* screen, bool firstPass, int bossLevel)> initWinScreen =
        [](UIObject*, bool, int) { return false; };
};
