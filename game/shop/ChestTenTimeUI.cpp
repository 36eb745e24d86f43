/*
 * Wraps the ten-draw view in the same way as the one-draw wrapper: view first, null when it fails,
 * then an autoreleased wrapper placed at Middle. tick relies on the view and its presenter
 * existing as long as the wrapper.
 */
#include "game/shop/ChestTenTimeUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/VZChestTenTimePresenter.h"
#include "game/shop/VZChestTenTimeView.h"

ChestTenTimeUI* ChestTenTimeUI::create()
{
    VZChestTenTimeView* screen = VZChestTenTimeView::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new ChestTenTimeUI(screen);
    ui->autorelease();
    return ui;
}

ChestTenTimeUI::ChestTenTimeUI(VZChestTenTimeView* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("ChestTenTimeUI");
    placeScreen(m_screen, UIPlacement::Middle);
}

ChestTenTimeUI::~ChestTenTimeUI()
{
    VZLeakUtils::share()->removeClass("ChestTenTimeUI");
}

void ChestTenTimeUI::tick(float dt)
{
    m_screen->getPresenter()->tick(dt);
}

