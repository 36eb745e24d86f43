/*
 * Declares the wrapper that owns no texts itself: callers open it through create() and fill its
 * screen with setLayerInfo().
 */
#pragma once

#include "game/ui/screens/UIObject.h"

#include <string>

// A forward declaration is enough here, since the header only stores and returns a pointer to the
// screen.
class CommonMessageBoxLayer;

// Carries the two-button reward box for UI 501 and passes its texts on.
class CommonMessageBoxLayerUI : public UIObject {
public:
    static CommonMessageBoxLayerUI* create();

    explicit CommonMessageBoxLayerUI(CommonMessageBoxLayer* screen);
    ~CommonMessageBoxLayerUI() override;

    virtual void setLayerInfo(const std::string& title, const std::string& message, const std::string& left,
        const std::string& right, int mode, int itemId, int count);

    CommonMessageBoxLayer* getScreen() const { return m_screen; }

private:
    CommonMessageBoxLayer* m_screen;
};
