/*
 * Wraps the connecting overlay for the id table. It only creates and places the screen; the
 * countdown starts later, when showNetworkConnectLayer() fetches the screen from this wrapper and
 * attaches the caller's object.
 */
#include "game/ui/screens/NetworkConnectUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/NetworkConnectLayer.h"

NetworkConnectUI* NetworkConnectUI::create()
{
    NetworkConnectLayer* screen = NetworkConnectLayer::create();
    if (!screen) {
        return nullptr;
    }
    auto* ui = new NetworkConnectUI(screen);
    ui->autorelease();
    return ui;
}

NetworkConnectUI::NetworkConnectUI(NetworkConnectLayer* screen)
    : m_screen(screen)
{
    VZLeakUtils::share()->addClass("NetworkConnectUI");
    placeScreen(m_screen, UIPlacement::Centred);
}

NetworkConnectUI::~NetworkConnectUI()
{
    VZLeakUtils::share()->removeClass("NetworkConnectUI");
}
