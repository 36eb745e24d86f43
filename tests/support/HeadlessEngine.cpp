/*
 * Drives the shared Director by hand: the constructor starts it on a new scene, step runs its main
 * loop with a fixed frame time, and the destructor ends it and restores the system clock for
 * whatever runs next.
 */
#include "tests/support/HeadlessEngine.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace qvtest {

HeadlessEngine::HeadlessEngine(const engine::Size& winSize)
{
    engine::Director* director = engine::Director::getInstance();
    director->setWinSize(winSize);
    director->setAnimationInterval(kFrame);
    director->startAnimation();
    director->resume();
    m_scene = engine::Scene::create();
    director->runWithScene(m_scene);
}

HeadlessEngine::~HeadlessEngine()
{
    engine::Director* director = engine::Director::getInstance();
    director->end();
    director->mainLoop(kFrame);
    engine::AutoreleasePool::getInstance()->clear();
    engine::Clock::useSystemTime();
}

void HeadlessEngine::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the loop, so code in the frame already reads the new time; 30
        // frames add about 1000 ms.
        if (engine::Clock::isManualTime()) {
            engine::Clock::advanceManualTime(1000.0 / 30);
        }
        engine::Director::getInstance()->mainLoop(kFrame);
    }
}

void HeadlessEngine::useManualClock(long long startMilliseconds)
{
    engine::Clock::useManualTime(startMilliseconds);
}

} // namespace qvtest
