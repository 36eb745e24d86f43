/*
 * Turns the fraction done of an interval into a frame index and shows that frame when the target
 * is a Sprite. Starting records the frame to put back, updates swap frames only when the index
 * changes, and stopping restores the recorded frame. The Animation is retained and shared with
 * clones, not copied, so frames added to it later show up in both.
 */
#include "engine/actions/Animate.h"

#include "engine/actions/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    return createWithInit<Animate>(animation);
}

Animate::~Animate()
{
    if (m_animation) {
        m_animation->release();
    }
    if (m_originalFrame) {
        m_originalFrame->release();
    }
}

bool Animate::init(Animation* animation)
{
    if (!animation) {
        return false;
    }
    assignRetained(m_animation, animation);
    // Zero loops count as one, here and in update. The duration is fixed at this point, so later
    // changes to the animation's delay do not alter it.
    return initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
}

Animate* Animate::clone() const
{
    return create(m_animation);
}

ActionInterval* Animate::reverse() const
{
    std::vector<SpriteFrame*> frames;
    for (auto it = m_animation->getFrames().rbegin(); it != m_animation->getFrames().rend(); ++it) {
        frames.push_back(it->frame);
    }
    Animation* reversed = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    reversed->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update that reaches the comparison sets a frame.
    m_shownIndex = -1;
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    SpriteFrame* original = sprite && m_animation->getRestoreOriginalFrame() ? sprite->displayFrame() : nullptr;
    assignRetained(m_originalFrame, original);
}

void Animate::stop()
{
    Sprite* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_originalFrame) {
        sprite->setDisplayFrame(m_originalFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float t)
{
    Sprite* sprite = dynamic_cast<Sprite*>(m_target);
    const std::vector<Animation::Frame>& frames = m_animation->getFrames();
    const float totalUnits = m_animation->getTotalDelayUnits();
    if (!sprite || frames.empty() || totalUnits <= 0) {
        return;
    }
    const float loops = static_cast<float>(std::max(1u, m_animation->getLoops()));
    float loopTime = t * loops;
    // The end of the last loop shows the last frame, not the first again.
    loopTime = t >= 1 ? 1 : loopTime - std::floor(loopTime);
    // With four one-unit frames and 2 loops, t = 0.625 gives 1.25 loops, wrapped to 0.25, so 1
    // unit; frame 0 ends at 1, so index 1 is shown.
    const float units = loopTime * totalUnits;
    float start = 0;
    // The last frame is the fallback: at t = 1 the units equal the total, and no frame ends after
    // that.
    int index = static_cast<int>(frames.size()) - 1;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (units < start + frames[i].delayUnits) {
            index = static_cast<int>(i);
            break;
        }
        start += frames[i].delayUnits;
    }
    if (index != m_shownIndex) {
        sprite->setDisplayFrame(frames[index].frame);
        m_shownIndex = index;
    }
}

} // namespace engine
