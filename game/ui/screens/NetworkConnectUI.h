/*
 * Declares the wrapper whose getScreen() lets the static functions of NetworkConnectLayer reach
 * the open overlay.
 */
#pragma once

#include "game/ui/screens/UIObject.h"

class NetworkConnectLayer;

// Carries the network-wait overlay for UI 500.
class NetworkConnectUI : public UIObject {
public:
    static NetworkConnectUI* create();

    explicit NetworkConnectUI(NetworkConnectLayer* screen);
    ~NetworkConnectUI() override;

    // Borrowed pointer: callers use the screen while the wrapper is open and do not release it.
    NetworkConnectLayer* getScreen() const { return m_screen; }

private:
    NetworkConnectLayer* m_screen;
};
