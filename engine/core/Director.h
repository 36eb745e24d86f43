#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/core/MainThreadQueue.h"

#include <functional>

namespace engine {

class ActionManager;
class RenderTarget;
class Scene;
class Scheduler;
class TouchDispatcher;

// The frame loop and the running scene. mainLoop(dt) runs, in this order:
//   1. a pending scene change (the old scene exits and is cleaned up, the new one enters);
//   2. the main-thread queue;
//   3. the scheduler (per-frame updates, then timers);
//   4. the action manager;
//   5. the autorelease pool drain;
//   6. drawing, only when a render target is attached.
// While animation is stopped, only steps 2 and 5 run; while paused, steps 3 and 4 are skipped.
class Director {
public:
    static Director* getInstance();

    // Enters the scene at once when none runs; otherwise it is replaceScene.
    void runWithScene(Scene* scene);
    // The change happens at the start of the next frame; the old scene's timers and actions end.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    // Tears everything down at the start of the next frame; isEnded() is true afterwards.
    void end();
    bool isEnded() const { return m_ended; }

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Set by the platform layer (or a test): the design size the scene is laid out in.
    void setWinSize(const Size& size) { m_winSize = size; }
    Size getWinSize() const { return m_winSize; }
    // With the show-all policy the whole design area is visible.
    Size getVisibleSize() const { return m_winSize; }
    Point getVisibleOrigin() const { return Point(); }

    void setRenderTarget(RenderTarget* target) { m_renderTarget = target; }
    RenderTarget* getRenderTarget() const { return m_renderTarget; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }

    // Callable from any thread; the work runs on the main thread in the next frame.
    void performInMainThread(std::function<void()> work);

    void mainLoop(float dt);
    unsigned int getTotalFrames() const { return m_totalFrames; }
    float getDeltaTime() const { return m_deltaTime; }

private:
    Director();
    void switchScene();
    void tearDown();

    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    TouchDispatcher* m_touchDispatcher;
    RenderTarget* m_renderTarget = nullptr;
    MainThreadQueue m_queue;
    Size m_winSize;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_paused = false;
    bool m_endRequested = false;
    bool m_ended = false;
    unsigned int m_totalFrames = 0;
    float m_deltaTime = 0;
};

} // namespace engine
