/*
 * Shows the frames of an animation on a sprite and posts a notification for each one. update turns
 * the run's ratio into elapsed delay units and calls showFrame for whatever has come due, with
 * m_nextFrame carrying the progress from step to step. One payload dictionary and one index object
 * serve all frames of an animate, so a listener that keeps them sees later values.
 */
#include "game/battle/VZAnimate.h"

#include "engine/actions/Animation.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/VZAnimateData.h"

#include <cmath>
#include <string>

namespace {

// Steps of 1/30 s add up to a hair under whole frame times in floating point.
const float kUnitEpsilon = 1e-3f;

} // namespace

const char* const VZAnimate::kEventAnimateUpdate = "EVENT_ANIMATE_UPDATE";
const char* const VZAnimate::kKeyTarget = "ANIMATE_TARGET";
const char* const VZAnimate::kKeyData = "ANIMATE_DATA";
const char* const VZAnimate::kKeyFrameIndex = "ANIMATE_FRAME_INDEX";

namespace {

// The names as texts, made once: every role uses them for every frame it shows.
const std::string kEventName(VZAnimate::kEventAnimateUpdate);
const std::string kTargetName(VZAnimate::kKeyTarget);
const std::string kDataName(VZAnimate::kKeyData);
const std::string kFrameIndexName(VZAnimate::kKeyFrameIndex);

} // namespace

VZAnimate* VZAnimate::create(engine::Animation* animation)
{
    return engine::createWithInit<VZAnimate>(animation);
}

VZAnimate::VZAnimate()
{
    VZLeakUtils::share()->addClass("VZAnimate");
}

VZAnimate::~VZAnimate()
{
    setAnimateData(nullptr);
    // Both stay null until the first frame is announced.
    for (engine::Ref* kept : {static_cast<engine::Ref*>(m_payload), static_cast<engine::Ref*>(m_frameIndex)}) {
        if (kept) {
            kept->release();
        }
    }
    VZLeakUtils::share()->removeClass("VZAnimate");
}

void VZAnimate::setAnimateData(VZAnimateData* data)
{
    engine::assignRetained(m_animateData, data);
}

// The record is shared and the indices are copied; the copy starts with its own progress and makes
// its own payload.
VZAnimate* VZAnimate::clone() const
{
    VZAnimate* copy = create(getAnimation());
    if (copy) {
        copy->setAnimateData(m_animateData);
        copy->setRecordIndices(m_recordIndices);
    }
    return copy;
}

void VZAnimate::startWithTarget(engine::Node* target)
{
    engine::Animate::startWithTarget(target);
    // Without this reset a finished animation started again would find its loops used up and show
    // nothing.
    m_nextFrame = 0;
}

void VZAnimate::update(float t)
{
    engine::Animation* animation = getAnimation();
    const std::vector<engine::Animation::Frame>& frames = animation->getFrames();
    const float totalUnits = animation->getTotalDelayUnits();
    if (frames.empty() || !(totalUnits > 0)) {
        return;
    }
    const unsigned int loops = std::max(1u, animation->getLoops());
    const float runUnits = t * static_cast<float>(loops) * totalUnits;
    const int frameCount = static_cast<int>(frames.size());
    while (true) {
        // m_nextFrame counts across loops: with 3 frames, 4 means loop 1, index 1.
        const int loop = m_nextFrame / frameCount;
        const int index = m_nextFrame % frameCount;
        if (loop >= static_cast<int>(loops)) {
            return;
        }
        float start = static_cast<float>(loop) * totalUnits;
        for (int i = 0; i < index; ++i) {
            start += frames[static_cast<size_t>(i)].delayUnits;
        }
        // With three frames of one unit, one loop and t at 0.5, 1.5 units have run: frames 0 and 1
        // (starts 0 and 1) are due, frame 2 is not. At t of 1 everything left is shown, so a long
        // step skips no announcement.
        if (!(t >= 1.0f) && !(start + kUnitEpsilon < runUnits)) {
            return;
        }
        showFrame(index);
        ++m_nextFrame;
    }
}

void VZAnimate::showFrame(int index)
{
    engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(getTarget());
    if (!sprite) {
        return;
    }
    sprite->setDisplayFrame(getAnimation()->getFrames()[static_cast<size_t>(index)].frame);
    engine::Dictionary* payload = framePayload();
    payload->setObject(sprite, kTargetName);
    if (m_animateData) {
        payload->setObject(m_animateData, kDataName);
    } else {
        payload->removeObjectForKey(kDataName);
    }
    // Without a recorded index the shown index stands in; with indices 0, 2 the second frame
    // reports 2.
    const int record = static_cast<size_t>(index) < m_recordIndices.size() ? m_recordIndices[static_cast<size_t>(index)] : index;
    m_frameIndex->setValue(record);
    engine::NotificationCenter::getInstance()->postNotification(kEventName, payload);
    // Kept for the next frame, the payload must not keep the sprite alive meanwhile.
    payload->setObject(m_frameIndex, kTargetName);
}

// The index object is stored under its key once; showFrame later changes its value in place.
engine::Dictionary* VZAnimate::framePayload()
{
    if (!m_payload) {
        m_payload = engine::Dictionary::create();
        m_payload->retain();
        m_frameIndex = engine::Integer::create(0);
        m_frameIndex->retain();
        m_payload->setObject(m_frameIndex, kFrameIndexName);
    }
    return m_payload;
}
