#pragma once

#include "engine/base/Ref.h"
#include "game/ui/screens/UIObject.h"

namespace qvtest {

// A wrapper carrying a screen object of the class made with its create() and centred, for a
// screen whose own wrapper is not built yet or a test's stand-in screen, so that code asking for
// the open screen (screenOf<Screen>) finds one. Bind it with
// UIIdTable::setCreator(id, &BareScreenUI<Screen>::make).
template <typename Screen>
class BareScreenUI : public UIObject {
public:
    static UIObject* make(engine::Ref*)
    {
        auto* ui = new BareScreenUI();
        ui->autorelease();
        return ui;
    }

    BareScreenUI() { placeScreen(engine::createWithInit<Screen>(), UIPlacement::Centred); }
};

} // namespace qvtest
