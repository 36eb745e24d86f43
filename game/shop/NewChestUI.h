#pragma once

#include "game/ui/UIObject.h"

class NewChestView;

// Carries the chest shop for UI 60 at the window's centre.
class NewChestUI : public UIObject {
public:
    static NewChestUI* create();
    static UIObject* make(engine::Ref*) { return create(); }

    explicit NewChestUI(NewChestView* screen);
    ~NewChestUI() override;

    NewChestView* getScreen() const { return m_screen; }

private:
    NewChestView* m_screen;
};
