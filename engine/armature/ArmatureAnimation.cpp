/*
 * Plays the movements of an armature by advancing a position in frames and posing the bones from
 * their key frames. play selects a movement and shows its first pose; update then moves the
 * position, sends the events passed on the way and poses the bones again. Callbacks may call play
 * or stop, so update checks the state after calling them.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Director.h"
#include "engine/platform/ConsoleLog.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

BonePose blend(const BonePose& a, const BonePose& b, float t)
{
    // Plain linear mixing, also for the skew angles, which aren't wrapped: from 350 to 10 passes
    // through 180.
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    BonePose pose;
    pose.x = mix(a.x, b.x);
    pose.y = mix(a.y, b.y);
    pose.scaleX = mix(a.scaleX, b.scaleX);
    pose.scaleY = mix(a.scaleY, b.scaleY);
    pose.skewX = mix(a.skewX, b.skewX);
    pose.skewY = mix(a.skewY, b.skewY);
    return pose;
}

// A frame event gathered before any callback runs. The name is a copy, so it doesn't depend on the
// movement data.
struct PendingFrameEvent {
    int frame;
    Bone* bone;
    std::string name;
};

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature, std::shared_ptr<const AnimationData> data)
    : m_armature(armature), m_data(std::move(data))
{
}

// An unknown name leaves the current movement as it is. The unnamed parameters have no effect. The
// pose is applied at once, while the start event waits for the next update.
void ArmatureAnimation::play(const std::string& movementName, int, int durationTween, int loop, int)
{
    const MovementData* movement = m_data ? m_data->movement(movementName) : nullptr;
    if (!movement) {
        consoleLog("ArmatureAnimation: %s has no movement %s", m_armature->getName().c_str(), movementName.c_str());
        return;
    }
    m_movement = movement;
    // The number of frames one pass takes: the argument if positive, else the movement's own value
    // if positive, else its duration, which plays it at its natural pace.
    int length = durationTween > 0 ? durationTween : movement->durationTween;
    m_length = static_cast<float>(length > 0 ? length : movement->duration);
    // Negative takes the setting from the data, 0 plays once and a positive value loops.
    m_loop = loop < 0 ? movement->loop : loop > 0;
    m_position = 0;
    m_playing = true;
    m_paused = false;
    m_complete = false;
    m_startPending = true;
    // The events of frame 0 would otherwise be missed, as the start of a range is normally left
    // out.
    m_includeFrom = true;
    applyPose();
}

// Valid indices run from 0 to the count less one; without data the count is 0. The movement is
// then played through its name.
void ArmatureAnimation::playWithIndex(int index, int durationTo, int durationTween, int loop, int tweenEasing)
{
    if (!m_data || index < 0 || index >= getMovementCount()) {
        consoleLog("ArmatureAnimation: %s has no movement %d", m_armature->getName().c_str(), index);
        return;
    }
    play(m_data->movements[static_cast<size_t>(index)].name, durationTo, durationTween, loop, tweenEasing);
}

// Keeps the movement and the position, so the bones hold their pose and the movement's name can
// still be asked for. No event is sent.
void ArmatureAnimation::stop()
{
    m_playing = false;
    m_paused = false;
}

std::string ArmatureAnimation::getCurrentMovementID() const
{
    return m_movement ? m_movement->name : std::string();
}

int ArmatureAnimation::getMovementCount() const
{
    return m_data ? static_cast<int>(m_data->movements.size()) : 0;
}

void ArmatureAnimation::setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc callback)
{
    // Kept apart from the function form below; when both are set, both are called. The target
    // isn't retained here, so it must outlive its registration.
    m_movementTarget = target;
    m_movementSelector = callback;
}

void ArmatureAnimation::setMovementEventCallFunc(
    std::function<void(Armature*, MovementEventType, const std::string&)> callback)
{
    m_movementCallback = std::move(callback);
}

void ArmatureAnimation::setFrameEventCallFunc(Ref* target, SEL_FrameEventCallFunc callback)
{
    m_frameTarget = target;
    m_frameSelector = callback;
}

void ArmatureAnimation::setFrameEventCallFunc(std::function<void(Bone*, const std::string&, int, int)> callback)
{
    m_frameCallback = std::move(callback);
}

void ArmatureAnimation::update(float dt)
{
    if (!m_playing || m_paused || !m_movement) {
        return;
    }
    // Kept to notice a callback that has switched to another movement, after which the values
    // worked out here no longer apply.
    const MovementData* movement = m_movement;
    if (m_startPending) {
        m_startPending = false;
        sendMovementEvent(START);
        if (movement != m_movement || !m_playing) {
            return;
        }
    }
    double interval = Director::getInstance()->getAnimationInterval();
    float duration = static_cast<float>(movement->duration);
    float frames = static_cast<float>(dt / (interval > 0 ? interval : 1.0 / 60));
    // With an interval of 1/60, a dt of 0.05 is 3 frames. At speed and scale 1, a duration of 20
    // stretched over a length of 40 advances by 1.5.
    float advance = frames * m_speed * movement->scale * (m_length > 0 ? duration / m_length : 1);
    float from = m_position;
    float to = from + advance;
    if (m_loop && duration > 0) {
        // One turn for each pass completed. From 18 with a duration of 20 and an advance of 5,
        // events from 18 up to 20 are sent, then the loop event, and the new pass goes on from 0
        // to 3.
        while (to >= duration && movement == m_movement && m_playing) {
            // The end is left out because it coincides with frame 0 of the next pass, whose events
            // are sent there.
            fireFrameEvents(from, duration, false);
            to -= duration;
            from = 0;
            m_position = 0;
            m_includeFrom = true;
            sendMovementEvent(LOOP_COMPLETE);
        }
        if (movement != m_movement || !m_playing) {
            return;
        }
        fireFrameEvents(from, to, true);
        m_position = to;
        applyPose();
        return;
    }
    if (to < duration) {
        fireFrameEvents(from, to, true);
        m_position = to;
        applyPose();
        return;
    }
    fireFrameEvents(from, duration, true);
    if (movement != m_movement) {
        return;
    }
    m_position = duration;
    applyPose();
    // The state is settled before the event goes out, so a callback can call play without having
    // its new state overwritten.
    m_playing = false;
    m_complete = true;
    sendMovementEvent(COMPLETE);
}

// Sends the events of key frames between the two positions in frame order, across all bones. The
// start is left out unless m_includeFrom is set, as the previous step has already covered it:
// steps 0 to 3 and 3 to 5 send frame 3 once.
void ArmatureAnimation::fireFrameEvents(float from, float to, bool inclusiveEnd)
{
    std::vector<PendingFrameEvent> pending;
    for (const MovementBoneData& boneData : m_movement->bones) {
        Bone* bone = m_armature->getBone(boneData.name);
        for (const FrameData& frame : boneData.frames) {
            float index = static_cast<float>(frame.frameIndex);
            bool passed = (index > from || (m_includeFrom && index == from)) && (index < to || (inclusiveEnd && index <= to));
            if (bone && !frame.event.empty() && passed) {
                pending.push_back(PendingFrameEvent{frame.frameIndex, bone, frame.event});
            }
        }
    }
    // Events on the same frame keep the order of the bones in the data.
    std::stable_sort(pending.begin(), pending.end(),
        [](const PendingFrameEvent& a, const PendingFrameEvent& b) { return a.frame < b.frame; });
    // Cleared before the callbacks, because a play called from one of them sets it again for the
    // new movement.
    m_includeFrom = false;
    int current = static_cast<int>(std::floor(to));
    for (const PendingFrameEvent& event : pending) {
        if (m_frameTarget && m_frameSelector) {
            (m_frameTarget->*m_frameSelector)(event.bone, event.name.c_str(), event.frame, current);
        }
        if (m_frameCallback) {
            // Calling a copy lets the callback replace the stored function without destroying the
            // one that is running.
            auto callback = m_frameCallback;
            callback(event.bone, event.name, event.frame, current);
        }
    }
}

void ArmatureAnimation::sendMovementEvent(MovementEventType type)
{
    // Copied first, so both receivers get the same name even if the first one starts another
    // movement.
    std::string name = getCurrentMovementID();
    if (m_movementTarget && m_movementSelector) {
        (m_movementTarget->*m_movementSelector)(m_armature, type, name.c_str());
    }
    if (m_movementCallback) {
        auto callback = m_movementCallback;
        callback(m_armature, type, name);
    }
}

// Poses each bone that has key frames at the current position; the others stay untouched.
// m_movement must be set.
void ArmatureAnimation::applyPose()
{
    for (const MovementBoneData& boneData : m_movement->bones) {
        Bone* bone = m_armature->getBone(boneData.name);
        if (!bone || boneData.frames.empty()) {
            continue;
        }
        const std::vector<FrameData>& frames = boneData.frames;
        size_t key = 0;
        // Finds the last key frame at or before the position, which relies on ascending frame
        // indices. Before the first key, that key is used.
        while (key + 1 < frames.size() && static_cast<float>(frames[key + 1].frameIndex) <= m_position) {
            ++key;
        }
        const FrameData& frame = frames[key];
        BonePose pose = frame.pose;
        if (key + 1 < frames.size() && frame.tweenFrame) {
            const FrameData& next = frames[key + 1];
            float span = static_cast<float>(next.frameIndex - frame.frameIndex);
            // Between keys at 0 and 10, position 4 gives t = 0.4, so an x going from 0 to 50 is
            // 20.
            float t = span > 0 ? (m_position - static_cast<float>(frame.frameIndex)) / span : 0;
            pose = blend(frame.pose, next.pose, std::min(1.0f, std::max(0.0f, t)));
        }
        bone->applyPose(pose);
        // The display isn't blended: it changes only when the next key frame is reached.
        bone->changeDisplayByIndex(frame.displayIndex);
    }
}

} // namespace engine
