/*
 * Wraps the advertisement layer as a UIObject and passes each tick on to it, without which its
 * countdown would stand still.
 */
#include "game/shop/videos/OskraAdLayerUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/videos/OskraAdLayer.h"

OskraAdLayerUI* OskraAdLayerUI::create()
{
    OskraAdLayer* screen = OskraAdLayer::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new OskraAdLayerUI(screen);
    ui->autorelease();
    return ui;
}

OskraAdLayerUI::OskraAdLayerUI(OskraAdLayer* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("OskraAdLayerUI");
    // Middle fits this layer because its init centres the layout on the layer's own origin.
    placeScreen(m_screen, UIPlacement::Middle);
}

OskraAdLayerUI::~OskraAdLayerUI()
{
    VZLeakUtils::share()->removeClass("OskraAdLayerUI");
}

void OskraAdLayerUI::tick(float dt)
{
    m_screen->tick(dt);
}
