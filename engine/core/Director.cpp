/*
 * Drives each frame from mainLoop and owns the change from one scene to the next. replaceScene and
 * end only record a request, which the next mainLoop call carries out before other work, so a
 * scene is not torn down under its own callbacks. The director holds one reference to the running
 * scene and one to the pending scene.
 */
#include "engine/core/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/ActionManager.h"
#include "engine/core/RenderTarget.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::getInstance()
{
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_touchDispatcher(new TouchDispatcher())
{
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    // Clearing both flags lets the director run again after a teardown; it also drops an end()
    // requested before this first scene.
    m_ended = false;
    m_endRequested = false;
    scene->retain();
    m_runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene || scene == m_nextScene) {
        return;
    }
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // Back to the scene that runs: only the pending change is dropped.
    if (scene == m_runningScene) {
        if (m_nextScene) {
            m_nextScene->release();
            m_nextScene = nullptr;
        }
        return;
    }
    scene->retain();
    if (m_nextScene) {
        m_nextScene->release();
    }
    m_nextScene = scene;
}

void Director::end()
{
    m_endRequested = true;
}

void Director::performInMainThread(std::function<void()> work)
{
    m_queue.post(std::move(work));
}

void Director::mainLoop(float dt)
{
    if (m_endRequested) {
        tearDown();
        return;
    }
    m_deltaTime = dt;
    // Read once, so work that stops or starts the animation takes effect from the next frame.
    // m_paused is read after the queue has run, so a pause from there already skips this frame's
    // updates.
    bool running = m_animating;
    if (running) {
        switchScene();
    }
    m_queue.run();
    if (running && !m_paused) {
        m_scheduler->update(dt);
        m_actionManager->update(dt);
    }
    AutoreleasePool::getInstance()->clear();
    if (running) {
        if (m_renderTarget && m_runningScene) {
            m_renderTarget->drawScene(m_runningScene);
        }
        ++m_totalFrames;
    }
}

void Director::switchScene()
{
    if (!m_nextScene) {
        return;
    }
    Scene* old = m_runningScene;
    m_runningScene = m_nextScene;
    // The reference taken by replaceScene passes to m_runningScene. Clearing the pending scene
    // before the callbacks lets a replaceScene made in onExit or onEnter stand for the next frame.
    m_nextScene = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
        old->release();
    }
    m_runningScene->onEnter();
}

void Director::tearDown()
{
    m_endRequested = false;
    if (m_nextScene) {
        m_nextScene->release();
        m_nextScene = nullptr;
    }
    if (m_runningScene) {
        Scene* old = m_runningScene;
        m_runningScene = nullptr;
        old->onExit();
        old->cleanup();
        old->release();
    }
    // Emptied after the scene has left, so work posted by its exit is dropped too.
    m_queue.clear();
    m_touchDispatcher->cancelAllTouches();
    m_touchDispatcher->removeAllDelegates();
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    AutoreleasePool::getInstance()->clear();
    m_ended = true;
}

} // namespace engine
