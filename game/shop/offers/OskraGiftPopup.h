#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// Base of the gift calendar's popups: a layout over a half-dark black layer that claims every
// touch, and buttons that play "close.mp3" when pressed and act when released.
class OskraGiftPopup : public WidgetLayer {
public:
    bool init() override;

    // Closes the popup on release.
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

protected:
    OskraGiftPopup(const std::string& className, const std::string& layoutFile, int uiId);

    // Gives the button of that name (anywhere under the root) the handler.
    void bindButton(const std::string& name, engine::ui::SEL_TouchEvent handler);
    // Plays the press sound on touch-down; true on release inside.
    static bool isRelease(engine::ui::TouchEventType type);

    int m_uiId;
};
