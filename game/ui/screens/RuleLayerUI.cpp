/*
 * Wraps the rules popup for the id table. create() gives up before building a wrapper when the
 * screen cannot be made, and the constructor centres the screen.
 */
#include "game/ui/screens/RuleLayerUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/RuleLayer.h"

RuleLayerUI* RuleLayerUI::create()
{
    RuleLayer* screen = RuleLayer::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new RuleLayerUI(screen);
    // Hands the first reference to the pool, so a caller that keeps the wrapper has to retain it.
    ui->autorelease();
    return ui;
}

RuleLayerUI::RuleLayerUI(RuleLayer* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("RuleLayerUI");
    placeScreen(m_screen, UIPlacement::Centred);
}

RuleLayerUI::~RuleLayerUI()
{
    VZLeakUtils::share()->removeClass("RuleLayerUI");
}
