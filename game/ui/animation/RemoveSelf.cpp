/*
 * Takes a node out of the scene as an instant action, so that removal can be one step of a
 * sequence.
 */
#include "game/ui/animation/RemoveSelf.h"

#include "engine/scene/Node.h"
#include "game/common/VZLeakUtils.h"

RemoveSelf::RemoveSelf()
{
    VZLeakUtils::share()->addClass("RemoveSelf");
}

RemoveSelf::~RemoveSelf()
{
    VZLeakUtils::share()->removeClass("RemoveSelf");
}

RemoveSelf* RemoveSelf::create()
{
    return engine::createWithInit<RemoveSelf>();
}

bool RemoveSelf::init()
{
    return true;
}

RemoveSelf* RemoveSelf::clone() const
{
    return create();
}

void RemoveSelf::startWithTarget(engine::Node* target)
{
    engine::ActionInstant::startWithTarget(target);
    // Kept last: the removal may drop the final reference to the target.
    target->removeFromParentAndCleanup(true);
}
