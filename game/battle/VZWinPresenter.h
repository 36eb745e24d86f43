#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"

class VZWinView;

// Answers the win screen: grants the mission's reward (the diamonds only on a first pass), and
// leaves for the city, replays or starts the next mission, collecting the battle's drops first.
// While on stage it takes every touch.
class VZWinPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static VZWinPresenter* create(VZWinView* view);

    VZWinPresenter();
    ~VZWinPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual int getFirstPass() const { return m_firstPass; }
    virtual void setFirstPass(int firstPass) { m_firstPass = firstPass; }

    void initWithView(VZWinView* view);
    // Shows and grants the current mission's reward.
    void initData();
    void onEnter();
    void onExit();

    void onConQuit(engine::Ref* sender, engine::ControlEvent event);
    void onContAgain(engine::Ref* sender, engine::ControlEvent event);
    void onConNextMission(engine::Ref* sender, engine::ControlEvent event);
    void onOskraAdClose(engine::Ref* object);
    // Moves the current mission to the next of its chapter, or the first of the next chapter.
    static void nextMission();

private:
    void leave();

    VZWinView* m_view = nullptr;
    int m_firstPass = 0;
};
