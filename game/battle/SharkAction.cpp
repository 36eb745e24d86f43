#include "game/battle/SharkAction.h"

#include "engine/base/Invocation.h"
#include "engine/scene/Node.h"
#include "game/common/VZLeakUtils.h"

namespace {

const float kShakeSeconds = 0.5f;

} // namespace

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
    if (m_invocation) {
        m_invocation->release();
    }
    VZLeakUtils::share()->removeClass("SharkAction");
}

bool SharkAction::init()
{
    return initWithDuration(kShakeSeconds);
}

bool SharkAction::initWith(int level, const engine::Point& origin, float)
{
    m_level = level;
    m_origin = origin;
    return true;
}

void SharkAction::setInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_invocation, invocation);
}

SharkAction* SharkAction::clone() const
{
    SharkAction* copy = create();
    copy->initWith(m_level, m_origin, 0);
    copy->setInvocation(m_invocation);
    return copy;
}

void SharkAction::update(float t)
{
    engine::Node* target = getTarget();
    if (!target) {
        return;
    }
    if (t >= 1.0f) {
        target->setPosition(m_origin);
        if (m_invocation) {
            m_invocation->invoke(this);
        }
        return;
    }
    const float side = (static_cast<int>(t * 20) % 2 == 0) ? 1.0f : -1.0f;
    target->setPosition(engine::Point(m_origin.x + side * m_level * (1 - t), m_origin.y));
}
