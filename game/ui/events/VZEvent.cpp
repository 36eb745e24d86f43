/*
 * Creates the event object that carries a name, a sender and a data pointer to handlers.
 */
#include "game/ui/events/VZEvent.h"

#include "game/common/VZLeakUtils.h"

VZEvent::VZEvent()
{
    VZLeakUtils::share()->addClass("VZEvent");
}

VZEvent::~VZEvent()
{
    VZLeakUtils::share()->removeClass("VZEvent");
}

VZEvent* VZEvent::create()
{
    return engine::createWithInit<VZEvent>();
}

bool VZEvent::init()
{
    return true;
}
