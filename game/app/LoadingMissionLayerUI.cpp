/*
 * Wraps a LoadingMissionLayer, which takes no argument and positions its spinner from the window
 * size, hence UIPlacement::Own. If the base or the layer fails, init does too, so success means
 * m_screen is set.
 */
#include "game/app/LoadingMissionLayerUI.h"

#include "game/app/LoadingMissionLayer.h"
#include "game/common/VZLeakUtils.h"

LoadingMissionLayerUI* LoadingMissionLayerUI::create()
{
    return engine::createWithInit<LoadingMissionLayerUI>();
}

LoadingMissionLayerUI::LoadingMissionLayerUI()
{
    VZLeakUtils::share()->addClass("LoadingMissionLayerUI");
}

LoadingMissionLayerUI::~LoadingMissionLayerUI()
{
    VZLeakUtils::share()->removeClass("LoadingMissionLayerUI");
}

bool LoadingMissionLayerUI::init()
{
    if (!UIObject::init()) {
        return false;
    }
    m_screen = LoadingMissionLayer::create();
    if (!m_screen) {
        return false;
    }
    placeScreen(m_screen, UIPlacement::Own);
    return true;
}
