/*
 * Creates the wheel's layer, then a wrapper that places it with UIPlacement::Centred, unlike the
 * chest wrappers, which use Middle. Without a layer, create returns null and makes no wrapper.
 */
#include "game/shop/LotteryLayerUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/LotteryLayer.h"

LotteryLayerUI* LotteryLayerUI::create()
{
    LotteryLayer* screen = LotteryLayer::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new LotteryLayerUI(screen);
    ui->autorelease();
    return ui;
}

LotteryLayerUI::LotteryLayerUI(LotteryLayer* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("LotteryLayerUI");
    placeScreen(m_screen, UIPlacement::Centred);
}

LotteryLayerUI::~LotteryLayerUI()
{
    VZLeakUtils::share()->removeClass("LotteryLayerUI");
}
