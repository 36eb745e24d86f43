#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"

namespace engine {
class Set;
}

class VZGamePauseView;

// Answers the pause screen. While the screen is on stage it takes every touch, keeps the actions
// it paused and stops the battle; leaving resumes exactly those actions, the sounds and the
// battle. The switches set the music and effect volumes and are stored in the settings.
class VZGamePausePresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const int kTouchPriority = 1;

    static VZGamePausePresenter* create(VZGamePauseView* view);

    VZGamePausePresenter();
    ~VZGamePausePresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    void initWithView(VZGamePauseView* view);
    void onEnter();
    void onExit();
    void updateInfo();

    void onGoOn(engine::Ref* sender, engine::ControlEvent event);
    void onQuit(engine::Ref* sender, engine::ControlEvent event);
    void onMusic(engine::Ref* sender, engine::ControlEvent event);
    void onSound(engine::Ref* sender, engine::ControlEvent event);

    // The targets paused on entry; none before or after.
    engine::Set* getPausedTargets() const { return m_pausedTargets; }

private:
    VZGamePauseView* m_view = nullptr;
    engine::Set* m_pausedTargets = nullptr;
};
