/*
 * Builds the popup and its UIObject wrapper together; without a popup no wrapper is made, so
 * m_screen is set in any wrapper from create.
 */
#include "game/shop/videos/FreeVideoRewardUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/videos/FreeVideoReward.h"

FreeVideoRewardUI* FreeVideoRewardUI::create()
{
    FreeVideoReward* screen = FreeVideoReward::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new FreeVideoRewardUI(screen);
    ui->autorelease();
    return ui;
}

FreeVideoRewardUI::FreeVideoRewardUI(FreeVideoReward* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("FreeVideoRewardUI");
    // placeScreen needs the screen, so the constructor must not be given null.
    placeScreen(m_screen, UIPlacement::Centred);
}

FreeVideoRewardUI::~FreeVideoRewardUI()
{
    VZLeakUtils::share()->removeClass("FreeVideoRewardUI");
}
