#pragma once

#include "game/shop/store/NewShopLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the shop for UI 70 at the window's centre, opened on the category its argument names;
// the back key closes it only while no purchase of it runs.
class NewShopLayerUI : public ScreenWrapper<NewShopLayer> {
public:
    static UIObject* make(engine::Ref* param)
    {
        NewShopLayer* screen = NewShopLayer::create(param);
        if (!screen) {
            return nullptr;
        }
        auto* ui = new NewShopLayerUI(screen);
        ui->autorelease();
        return ui;
    }

    explicit NewShopLayerUI(NewShopLayer* screen)
        : ScreenWrapper(screen, "NewShopLayerUI", UIPlacement::Middle)
    {
    }

    bool supportBackKey() override { return !getScreen()->getBuying(); }
};
