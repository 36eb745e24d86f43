/*
 * Creates the chest shop view and hands it to an autoreleased wrapper placed at Middle. A failed
 * view makes create return null before a wrapper is allocated.
 */
#include "game/shop/NewChestUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/NewChestView.h"

NewChestUI* NewChestUI::create()
{
    NewChestView* screen = NewChestView::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new NewChestUI(screen);
    ui->autorelease();
    return ui;
}

NewChestUI::NewChestUI(NewChestView* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("NewChestUI");
    placeScreen(m_screen, UIPlacement::Middle);
}

NewChestUI::~NewChestUI()
{
    VZLeakUtils::share()->removeClass("NewChestUI");
}
