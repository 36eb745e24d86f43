#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/widgets/Widget.h"

class VZFailedView;

// Answers the fail screen. Binding it stops the battle; while on stage it takes every touch and
// the scroll views below stand still. A revive closes the screen and revives the team.
class VZFailedPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const int kRevivePrice = 10;

    static VZFailedPresenter* create(VZFailedView* view);

    VZFailedPresenter();
    ~VZFailedPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    void initWithView(VZFailedView* view);
    // The revive: by video when the view has a watch-video button, else by diamonds.
    void initAdBtn();
    void onEnter();
    void onExit();

    void onQuit(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRelife(engine::Ref* sender, engine::ui::TouchEventType type);
    void onReSelectHero(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWatchAdFinish(engine::Ref* placement);

private:
    void relive();

    VZFailedView* m_view = nullptr;
};
