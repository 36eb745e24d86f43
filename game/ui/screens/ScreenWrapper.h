#pragma once

#include "engine/base/Ref.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/UIObject.h"

#include <string>

// The common part of a wrapper that carries one screen made by the screen's create(): it places
// the screen as the id table says, registers under the wrapper's class name and hands the screen
// to callers. A wrapper class derives from it with its screen type and names itself.
template <typename Screen>
class ScreenWrapper : public UIObject {
public:
    Screen* getScreen() const { return m_screen; }

protected:
    ScreenWrapper(Screen* screen, const char* className, UIPlacement placement)
        : m_screen(screen)
        , m_className(className)
    {
        VZLeakUtils::share()->addClass(m_className);
        placeScreen(m_screen, placement);
    }
    ~ScreenWrapper() override { VZLeakUtils::share()->removeClass(m_className); }

    // The wrapper of a freshly made screen, or nothing when the screen cannot be made.
    template <typename Wrapper>
    static Wrapper* make()
    {
        Screen* screen = Screen::create();
        if (!screen) {
            return nullptr;
        }
        auto* ui = new Wrapper(screen);
        ui->autorelease();
        return ui;
    }

private:
    Screen* m_screen;
    std::string m_className;
};
