/*
 * Loads a role's animation data through the shared cache and turns each animation into an action
 * stored under its name. Role data must be set before the actions are built, which
 * initWithRoleData takes care of. Hit reactions are then rebuilt on demand by combining the timing
 * of a shared motion with the role's own pictures. The action table lives from construction until
 * the sprite leaves the scene.
 */
#include "game/battle/VZSprite.h"

#include "engine/base/Dictionary.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/common/VZDebug.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/VZRoleData.h"

namespace {

const char* const kBeAttackName = "beAttack";
const char* const kReactionRole = "utk";

// Looks in the cache only and never loads: initWithRoleID fills a gap itself, while
// setBeAttackAction gives up if the shared role is not there yet.
VZRoleData* cachedRoleData(const std::string& roleId)
{
    engine::Dictionary* cache = DataCacheManager::shareManager()->getDicRoleDataCache();
    return dynamic_cast<VZRoleData*>(cache->objectForKey(roleId));
}

// The role's pictures and body box on the shared motion's timing and speeds.
void takeRolePictures(VZAnimateData* motion, const VZAnimateData* own)
{
    engine::Array* ownFrames = own->getFrames();
    for (engine::Ref* object : *motion->getFrames()) {
        VZAnimateFrameData* frame = static_cast<VZAnimateFrameData*>(object);
        const int index = frame->m_beAttackIndex;
        // m_beAttackIndex picks a frame of the role's own reaction. With 4 own frames, indices 0
        // to 3 are valid; a motion frame pointing elsewhere keeps its own pictures and body box.
        if (index < 0 || index >= static_cast<int>(ownFrames->count())) {
            continue;
        }
        const VZAnimateFrameData* source = static_cast<VZAnimateFrameData*>(ownFrames->objectAtIndex(index));
        frame->m_bodyRect = source->m_bodyRect;
        frame->m_roleFrameName = source->m_roleFrameName;
        frame->m_effectUpFrameName = source->m_effectUpFrameName;
        frame->m_effectDownFrameName = source->m_effectDownFrameName;
    }
}

} // namespace

VZSprite::VZSprite()
{
    engine::assignRetained(m_animations, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZSprite");
}

VZSprite::~VZSprite()
{
    setRoleData(nullptr);
    // Already null when onExit has run, so the table is not released twice.
    if (m_animations) {
        m_animations->release();
    }
    VZLeakUtils::share()->removeClass("VZSprite");
}

void VZSprite::tick(float) {}

void VZSprite::setRoleData(VZRoleData* roleData)
{
    engine::assignRetained(m_roleData, roleData);
}

void VZSprite::initWithRoleID(const std::string& roleId)
{
    VZRoleData* data = cachedRoleData(roleId);
    if (!data) {
        data = VZRoleData::create();
        data->initWithID(roleId);
        DataCacheManager::shareManager()->getDicRoleDataCache()->setObject(data, roleId);
    }
    initWithRoleData(data);
}

void VZSprite::initWithRoleData(VZRoleData* roleData)
{
    setRoleData(roleData);
    initAnimate();
}

void VZSprite::initAnimate()
{
    if (!m_roleData || !m_animations) {
        return;
    }
    for (const auto& element : *m_roleData->getAnimations()) {
        VZAction* action = VZAction::create();
        action->initWithAnimata(static_cast<VZAnimateData*>(element.getObject()), VZAction::kModeRole);
        m_animations->setObject(action, element.getStrKey());
    }
}

VZAction* VZSprite::actionNamed(const std::string& name) const
{
    return m_animations ? dynamic_cast<VZAction*>(m_animations->objectForKey(name)) : nullptr;
}

void VZSprite::setBeAttackAction(const std::string& name, const std::string& reaction)
{
    if (!m_animations) {
        return;
    }
    // The old action goes first, so each early return below leaves no action under this name and
    // actionNamed then gives null.
    m_animations->removeObjectForKey(name);
    const VZAction* own = actionNamed(kBeAttackName);
    if (!own || !own->getAnimate() || !own->getAnimate()->getAnimateData()) {
        return;
    }
    // For name "fly" and reaction "2" the shared motion is "fly_2", yet the finished action is
    // stored under plain "fly", where callers look for it.
    const std::string motionName = name + "_" + reaction;
    VZRoleData* shared = cachedRoleData(kReactionRole);
    VZAnimateData* source =
        shared ? dynamic_cast<VZAnimateData*>(shared->getAnimations()->objectForKey(motionName)) : nullptr;
    if (!source) {
        if (name == "fly") {
            VZDebug::LogBattle("受招动画找不到" + motionName);
        }
        return;
    }
    const VZAnimateData* ownData = own->getAnimate()->getAnimateData();
    VZAnimateData* motion = VZAnimateData::create();
    motion->initWith(source->getEntry(), name, kReactionRole);
    // The effect flags come from the role's own data because the effect frame names copied next
    // are the role's too.
    motion->setEffectFlags(ownData->hasEffectUp(), ownData->hasEffectDown());
    takeRolePictures(motion, ownData);
    VZAction* action = VZAction::create();
    action->initWithAnimata(motion, VZAction::kModeRole);
    m_animations->setObject(action, name);
}

void VZSprite::onExit()
{
    if (m_animations) {
        m_animations->release();
        // Only the constructor creates the table, so from here on initAnimate and
        // setBeAttackAction do nothing and actionNamed finds nothing, even if the sprite enters a
        // scene again. Clearing the pointer is what makes those null checks and the destructor's
        // work.
        m_animations = nullptr;
    }
    engine::Sprite::onExit();
}
