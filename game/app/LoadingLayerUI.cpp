/*
 * Builds a LoadingLayer from the status argument and places it centred. init fails if the base or
 * the layer cannot be set up, so after a successful init m_screen is set.
 */
#include "game/app/LoadingLayerUI.h"

#include "game/app/LoadingLayer.h"
#include "game/common/VZLeakUtils.h"

LoadingLayerUI* LoadingLayerUI::create(engine::Ref* param)
{
    return engine::createWithInit<LoadingLayerUI>(param);
}

LoadingLayerUI::LoadingLayerUI()
{
    VZLeakUtils::share()->addClass("LoadingLayerUI");
}

LoadingLayerUI::~LoadingLayerUI()
{
    VZLeakUtils::share()->removeClass("LoadingLayerUI");
}

bool LoadingLayerUI::init(engine::Ref* param)
{
    if (!UIObject::init()) {
        return false;
    }
    m_screen = LoadingLayer::create(param);
    if (!m_screen) {
        return false;
    }
    placeScreen(m_screen, UIPlacement::Centred);
    return true;
}
