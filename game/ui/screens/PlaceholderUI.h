#pragma once

#include "game/ui/screens/UIObject.h"

class PlaceholderLayer;

// The wrapper of an id that has no screen of its own (UI 407). It places its placeholder
// screen and answers the back key as the id table's row says; there is nothing to tick.
class PlaceholderUI : public UIObject {
public:
    static PlaceholderUI* create(const UIIdEntry& entry);

    explicit PlaceholderUI(const UIIdEntry& entry);
    ~PlaceholderUI() override;
    bool supportBackKey() override;

    PlaceholderLayer* getScreen() const { return m_screen; }

private:
    PlaceholderLayer* m_screen;
    UIBackKey m_backKey;
};
