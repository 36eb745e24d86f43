#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Armature;
class Bone;

enum MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

using SEL_MovementEventCallFunc = void (Ref::*)(Armature* armature, MovementEventType type, const char* movementID);
using SEL_FrameEventCallFunc = void (Ref::*)(Bone* bone, const char* event, int originFrameIndex, int currentFrameIndex);

// Plays one movement of an armature at a time. A movement of N frames advances speed x its own
// scale frames per animation interval of the director, so at speed 1 and the game's 1/30 s
// frame it shows one frame per step and ends after N steps (or lasts the duration override
// instead). Events come from the frame loop: start on the first step of a movement, frame
// events when playback passes their frames, loop complete at each wrap of a looping movement,
// complete when a non-looping one reaches its end. Poses are interpolated linearly between key
// frames; blending from the previous movement and easing are not done.
class ArmatureAnimation : public Ref {
public:
    ArmatureAnimation(Armature* armature, std::shared_ptr<const AnimationData> data);

    // durationTween: the movement's length in frames (-1: the file's, else its own duration);
    // loop: -1 the file's flag, 0 once, 1 looping. durationTo and tweenEasing are accepted and unused.
    void play(const std::string& movementName, int durationTo = -1, int durationTween = -1, int loop = -1,
        int tweenEasing = -10000);
    void playWithIndex(int index, int durationTo = -1, int durationTween = -1, int loop = -1, int tweenEasing = -10000);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    void stop();
    void setSpeedScale(float scale) { m_speed = scale; }
    float getSpeedScale() const { return m_speed; }

    std::string getCurrentMovementID() const;
    int getMovementCount() const;
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_complete; }
    // The frame shown now, counted in the movement's own frames.
    int getCurrentFrameIndex() const { return static_cast<int>(m_position); }

    void setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc callback);
    void setMovementEventCallFunc(std::function<void(Armature*, MovementEventType, const std::string&)> callback);
    void setFrameEventCallFunc(Ref* target, SEL_FrameEventCallFunc callback);
    void setFrameEventCallFunc(std::function<void(Bone*, const std::string&, int, int)> callback);

    void update(float dt);

private:
    void applyPose();
    // Frame events of the frames passed between from and to (from itself on the first pass after
    // a start or a wrap, to itself with inclusiveEnd), in frame order.
    void fireFrameEvents(float from, float to, bool inclusiveEnd);
    void sendMovementEvent(MovementEventType type);

    Armature* m_armature;
    std::shared_ptr<const AnimationData> m_data;
    const MovementData* m_movement = nullptr;
    float m_length = 0;
    bool m_loop = false;
    float m_position = 0;
    float m_speed = 1;
    bool m_playing = false;
    bool m_paused = false;
    bool m_complete = false;
    bool m_startPending = false;
    bool m_includeFrom = false;
    Ref* m_movementTarget = nullptr;
    SEL_MovementEventCallFunc m_movementSelector = nullptr;
    std::function<void(Armature*, MovementEventType, const std::string&)> m_movementCallback;
    Ref* m_frameTarget = nullptr;
    SEL_FrameEventCallFunc m_frameSelector = nullptr;
    std::function<void(Bone*, const std::string&, int, int)> m_frameCallback;
};

} // namespace engine

#define movementEvent_selector(method) static_cast<engine::SEL_MovementEventCallFunc>(&method)
#define frameEvent_selector(method) static_cast<engine::SEL_FrameEventCallFunc>(&method)
