#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

// A developer screen (UI 10000): one button per hit reaction of "utkData.plist", ten a row, each
// playing that reaction on the steered hero of the running battle.
class VZTestBeAttackLayer : public engine::Layer {
public:
    static VZTestBeAttackLayer* create();

    VZTestBeAttackLayer();
    ~VZTestBeAttackLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void onTestSelectCallBack(engine::Ref* sender, engine::ControlEvent event);
    void onBeAttackCallBack(engine::Ref* sender, engine::ControlEvent event);

private:
    void addReactionButtons();
    void playReaction(engine::Ref* sender);
};
