/*
 * Turns an animation record into a playable animate and wraps that animate for each play.
 * initWithAnimata has to come first, since getActionWithCallBack returns null while there is no
 * animate. The wrapper of the latest play stays retained, so setAnimateTime can change the speed
 * of an animation that is already running.
 */
#include "game/battle/VZAction.h"

#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZSpeed.h"
#include "game/common/VZDebug.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAnimateFrameData.h"

namespace {

const float kFrameInterval = 1.0f / 30;

// The reference points into the frame record, so it lasts only as long as that record; an unknown
// mode gives the role picture.
const std::string& frameNameOf(const VZAnimateFrameData* frame, int mode)
{
    switch (mode) {
    case VZAction::kModeEffectUp:
        return frame->m_effectUpFrameName;
    case VZAction::kModeEffectDown:
        return frame->m_effectDownFrameName;
    default:
        return frame->m_roleFrameName;
    }
}

} // namespace

VZAction* VZAction::create()
{
    return engine::createWithInit<VZAction>();
}

VZAction::VZAction()
{
    VZLeakUtils::share()->addClass("VZAction");
}

VZAction::~VZAction()
{
    setAnimate(nullptr);
    if (m_speed) {
        m_speed->release();
    }
    VZLeakUtils::share()->removeClass("VZAction");
}

bool VZAction::init()
{
    return true;
}

void VZAction::setAnimate(VZAnimate* animate)
{
    engine::assignRetained(m_animate, animate);
}

void VZAction::initWithAnimata(VZAnimateData* data, int mode)
{
    if (!data) {
        return;
    }
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    std::vector<int> recordIndices;
    int index = 0;
    for (engine::Ref* object : *data->getFrames()) {
        const std::string& name = frameNameOf(static_cast<VZAnimateFrameData*>(object), mode);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) {
            frames.push_back(frame);
            // Keeps the record's index beside each picture found: if the second of three is
            // missing, the list is 0, 2.
            recordIndices.push_back(index);
        } else {
            VZDebug::LogBattle("动画图片没有：" + name);
        }
        ++index;
    }
    VZAnimate* animate = VZAnimate::create(engine::Animation::create(frames, kFrameInterval));
    if (animate) {
        animate->setAnimateData(data);
        animate->setRecordIndices(std::move(recordIndices));
    }
    setAnimate(animate);
    m_animateTime = kFrameInterval;
}

VZSpeed* VZAction::getActionWithCallBack(engine::FiniteTimeAction* endAction, bool loop)
{
    if (!m_animate) {
        return nullptr;
    }
    engine::ActionInterval* play = m_animate;
    if (endAction) {
        play = engine::Sequence::createWithTwoActions(m_animate, endAction);
    }
    // The end action sits inside the loop, so a looped play runs it after every round, not once.
    if (loop) {
        play = engine::RepeatForever::create(play);
    }
    VZSpeed* speed = VZSpeed::create(play, m_animateTime);
    engine::assignRetained(m_speed, speed);
    return speed;
}

// Reaches only the latest wrapper and does nothing before the first play; m_animateTime stays as
// it is, so the next play starts from that interval again.
void VZAction::setAnimateTime(float seconds)
{
    if (m_speed) {
        m_speed->changeFps(seconds, m_speed->getChangeTime());
    }
}
