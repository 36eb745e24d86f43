/*
 * Plays a shake by moving its target through a queue of offsets, one for each step. initWith fills
 * the queue from the shake table, update takes one offset off the front, and isDone reports the
 * end and fires the invocation once the queue is empty. The queue alone decides the length, so the
 * duration stays 0.
 */
#include "game/battle/SharkAction.h"

#include "engine/base/Invocation.h"
#include "engine/scene/Node.h"
#include "game/battle/PointList.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/battle/VZShakeData.h"

#include <string>

SharkAction* SharkAction::create()
{
    return engine::createWithInit<SharkAction>();
}

SharkAction::SharkAction()
{
    VZLeakUtils::share()->addClass("SharkAction");
}

SharkAction::~SharkAction()
{
    setInvocation(nullptr);
    VZLeakUtils::share()->removeClass("SharkAction");
}

bool SharkAction::init()
{
    return initWithDuration(0);
}

void SharkAction::setInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_invocation, invocation);
}

std::vector<engine::Point> SharkAction::getSharkPos() const
{
    return std::vector<engine::Point>(m_offsets.begin(), m_offsets.end());
}

void SharkAction::setSharkPos(const std::vector<engine::Point>& offsets)
{
    m_offsets.assign(offsets.begin(), offsets.end());
    // New offsets arm the invocation again, so a refilled action reports its end once more.
    m_invoked = false;
}

bool SharkAction::initWith(int type, const engine::Point& basePosition, float modulus)
{
    m_type = type;
    m_targetPosition = basePosition;
    m_modulus = modulus;
    engine::Dictionary* shakes = DataCacheManager::shareManager()->getDicShakeCache();
    const VZShakeData* row = shakes ? dynamic_cast<VZShakeData*>(shakes->objectForKey(std::to_string(type))) : nullptr;
    std::vector<engine::Point> offsets;
    for (const engine::Point& offset : readPointList(row ? row->getMove() : "0,0")) {
        offsets.emplace_back(offset.x * modulus, offset.y * modulus);
    }
    setSharkPos(offsets);
    return true;
}

SharkAction* SharkAction::clone() const
{
    SharkAction* copy = create();
    copy->m_type = m_type;
    copy->m_targetPosition = m_targetPosition;
    copy->m_modulus = m_modulus;
    // Only the offsets not yet played are copied, so clone before the action runs to get the whole
    // shake. The copy uses the same invocation object.
    copy->setSharkPos(getSharkPos());
    copy->setInvocation(m_invocation);
    return copy;
}

void SharkAction::step(float)
{
    // Goes straight to update, which leaves the time unused, so the shake advances by steps and
    // not by seconds.
    update(0);
}

void SharkAction::update(float)
{
    engine::Node* target = getTarget();
    if (!target || m_offsets.empty()) {
        return;
    }
    // Each offset is added to the fixed base point, so offsets do not add up; the node stays where
    // the last one puts it.
    target->setPosition(m_targetPosition + m_offsets.front());
    m_offsets.pop_front();
}

bool SharkAction::isDone() const
{
    if (!m_offsets.empty()) {
        return false;
    }
    if (!m_invoked && m_invocation) {
        // Set before the call, so that asking isDone again, even from within the invocation, does
        // not run it twice.
        m_invoked = true;
        m_invocation->invoke(const_cast<SharkAction*>(this));
    }
    return true;
}
