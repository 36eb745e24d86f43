/*
 * Puts a message box screen inside a wrapper that the id table can open. create() makes the screen
 * first and hands it to the constructor, which places it centred; setLayerInfo() can then pass the
 * texts and item values on unchanged.
 */
#include "game/ui/screens/CommonMessageBoxLayerUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"

CommonMessageBoxLayerUI* CommonMessageBoxLayerUI::create()
{
    CommonMessageBoxLayer* screen = CommonMessageBoxLayer::create();
    if (!screen) {
        return nullptr;
    }
    // Built only once the screen exists, so setLayerInfo() can use m_screen without a null check
    // on wrappers that come from here.
    auto* ui = new CommonMessageBoxLayerUI(screen);
    ui->autorelease();
    return ui;
}

CommonMessageBoxLayerUI::CommonMessageBoxLayerUI(CommonMessageBoxLayer* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("CommonMessageBoxLayerUI");
    placeScreen(m_screen, UIPlacement::Centred);
}

CommonMessageBoxLayerUI::~CommonMessageBoxLayerUI()
{
    VZLeakUtils::share()->removeClass("CommonMessageBoxLayerUI");
}

void CommonMessageBoxLayerUI::setLayerInfo(const std::string& title, const std::string& message,
    const std::string& left, const std::string& right, int mode, int itemId, int count)
{
    m_screen->setLayerInfo(title, message, left, right, mode, itemId, count);
}
