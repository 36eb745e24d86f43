#pragma once

#include "engine/base/Size.h"

namespace engine {
class Scene;
}

namespace qvtest {

// Boots the engine without a window: sets the window size, runs a fresh scene and steps frames of
// exactly kFrame seconds through Director::mainLoop. The destructor ends the director and drains
// everything, so leak checking stays quiet. One per test.
class HeadlessEngine {
public:
    static constexpr float kFrame = 1.0f / 30;

    explicit HeadlessEngine(const engine::Size& winSize = engine::Size(960, 640));
    ~HeadlessEngine();

    engine::Scene* scene() const { return m_scene; }
    // Runs n frames; with manual clock time on, the clock advances by one frame each.
    void step(int frames = 1);
    // Steps until the condition holds or maxFrames ran; true when it held.
    template <typename Condition>
    bool stepUntil(Condition condition, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) {
                return true;
            }
            step();
        }
        return condition();
    }
    // Fixes engine::Clock at the given moment; it then moves only with step().
    void useManualClock(long long startMilliseconds);

private:
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Scene* m_scene;
};

} // namespace qvtest
