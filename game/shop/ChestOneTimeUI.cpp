/*
 * Builds the chest view first and wraps it only when that worked, so a failure gives null and no
 * wrapper. The wrapper is autoreleased, so a caller that keeps it must retain it. Ticks go
 * straight to the view's presenter.
 */
#include "game/shop/ChestOneTimeUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/VZChestOneTimePresenter.h"
#include "game/shop/VZChestOneTimeView.h"

ChestOneTimeUI* ChestOneTimeUI::create()
{
    VZChestOneTimeView* screen = VZChestOneTimeView::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new ChestOneTimeUI(screen);
    ui->autorelease();
    return ui;
}

ChestOneTimeUI::ChestOneTimeUI(VZChestOneTimeView* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("ChestOneTimeUI");
    placeScreen(m_screen, UIPlacement::Middle);
}

ChestOneTimeUI::~ChestOneTimeUI()
{
    VZLeakUtils::share()->removeClass("ChestOneTimeUI");
}

void ChestOneTimeUI::tick(float dt)
{
    m_screen->getPresenter()->tick(dt);
}

