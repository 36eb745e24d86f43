/*
 * Wraps the general message box for the id table. The argument of create() goes untouched to
 * MessageBox2::create(), so anything but a dictionary gives no box and therefore no wrapper.
 */
#include "game/ui/screens/MessageBoxUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/MessageBox2.h"

MessageBoxUI* MessageBoxUI::create(engine::Ref* param)
{
    MessageBox2* screen = MessageBox2::create(param);
    if (!screen) {
        return nullptr;
    }
    auto* ui = new MessageBoxUI(screen);
    ui->autorelease();
    return ui;
}

MessageBoxUI::MessageBoxUI(MessageBox2* screen)
    : m_screen(screen)
{
    // Has to be the same name as in the destructor, so that the two calls pair up.
    VZLeakUtils::share()->addClass("MessageBoxUI");
    placeScreen(m_screen, UIPlacement::Centred);
}

MessageBoxUI::~MessageBoxUI()
{
    VZLeakUtils::share()->removeClass("MessageBoxUI");
}
