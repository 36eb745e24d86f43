/*
 * Builds combo state objects whose init cannot fail, and keeps their number in the leak counter
 * through constructor and destructor.
 */
#include "game/battle/ActionSeque.h"

#include "game/common/VZLeakUtils.h"

ActionSeque* ActionSeque::create()
{
    return engine::createWithInit<ActionSeque>();
}

ActionSeque::ActionSeque()
{
    VZLeakUtils::share()->addClass("ActionSeque");
}

ActionSeque::~ActionSeque()
{
    VZLeakUtils::share()->removeClass("ActionSeque");
}

bool ActionSeque::init()
{
    return true;
}
