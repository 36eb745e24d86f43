#pragma once

#include "game/heroes/screens/VZItemDataInfoPresenter.h"
#include "game/heroes/screens/VZItemDataInfoView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the item preview for UI 31, made with showUIById's object, at the window centre, and
// ticks its presenter.
class ItemDataInfoUI : public ScreenWrapper<VZItemDataInfoView> {
public:
    static ItemDataInfoUI* create(engine::Ref* object)
    {
        VZItemDataInfoView* view = VZItemDataInfoView::create(object);
        if (!view) {
            return nullptr;
        }
        auto* ui = new ItemDataInfoUI(view);
        ui->autorelease();
        return ui;
    }

    explicit ItemDataInfoUI(VZItemDataInfoView* view)
        : ScreenWrapper(view, "ItemDataInfoUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
};
