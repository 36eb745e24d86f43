#pragma once

#include <string>

class RoleData;

// Buying a hero for diamonds, for every screen that sells one (hero selection, the trial offer,
// recruiting). The diamonds are checked, with the shortfall prompts, and taken; then the owned
// flag is saved. When the save refuses that write the diamonds are given back and the player is
// told, so a purchase never costs diamonds without the hero.
class HeroPurchase {
public:
    static const int kDiamonds = 2;

    // True when the hero is owned now. sourceUiId is the screen the spending is reported for,
    // tipsValue the shortfall prompt's argument.
    static bool buyWithDiamonds(int sourceUiId, RoleData* role, int price, int tipsValue);

    HeroPurchase() = delete;
};
