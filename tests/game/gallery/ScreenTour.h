#pragma once

#include "game/ui/screens/UIIdTable.h"
#include "tests/support/HeadlessEngine.h"

#include <functional>

class UIObject;

// Opens every screen of the UI id table over the open city, one at a time, with what its opener
// hands it and the answers it waits for, lets it settle, shows it to a look and closes it again
// with the toasts it left. The city and its menu stay open underneath, as in the game; a screen
// that cannot open, or closes itself while it settles, is shown to the look as nullptr.
class ScreenTour {
public:
    using Look = std::function<void(const UIIdEntry& row, UIObject* opened)>;

    explicit ScreenTour(qvtest::HeadlessEngine& engine);

    void visitIdTable(const Look& look);

private:
    UIObject* open(int id);
    void settle(int id);
    void close(int id);

    qvtest::HeadlessEngine& m_engine;
};
