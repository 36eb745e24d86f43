#pragma once

#include "game/ui/screens/UIObject.h"

class MessageBox2;

// Carries the general message box for UI 502.
class MessageBoxUI : public UIObject {
public:
    static MessageBoxUI* create(engine::Ref* param);

    explicit MessageBoxUI(MessageBox2* screen);
    ~MessageBoxUI() override;

    MessageBox2* getScreen() const { return m_screen; }

private:
    MessageBox2* m_screen;
};
