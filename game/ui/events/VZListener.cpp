/*
 * Builds the entry that a dispatcher stores for each registration and reads back to make the call.
 */
#include "game/ui/events/VZListener.h"

#include "game/common/VZLeakUtils.h"

VZListener::VZListener()
{
    VZLeakUtils::share()->addClass("VZListener");
}

VZListener::~VZListener()
{
    VZLeakUtils::share()->removeClass("VZListener");
}

VZListener* VZListener::create(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler)
{
    return engine::createWithInit<VZListener>(name, listener, handler);
}

bool VZListener::init(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler)
{
    m_name = name;
    // A plain pointer: it stays valid because a listener's destructor removes its registrations
    // from the dispatchers.
    m_listener = listener;
    m_handler = handler;
    return true;
}
