/*
 * Keeps an array of registrations for each event name and calls their handlers when an event of
 * that name is dispatched. Adding and removing update two records together: the array here and the
 * listener's own list of dispatchers. The two must stay in step, since each side's destructor
 * relies on its own record to find the other. The dispatch overloads that take a name build an
 * event and end in the one that takes an event.
 */
#include "game/ui/events/VZEventDispatcher.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/MessageBox.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/events/VZEvent.h"
#include "game/ui/events/VZListener.h"

VZEventDispatcher::VZEventDispatcher()
    : m_listeners(engine::Dictionary::create())
{
    m_listeners->retain();
    VZLeakUtils::share()->addClass("VZEventDispatcher");
}

VZEventDispatcher::~VZEventDispatcher()
{
    // Must come before the release: the listeners hold plain pointers to this dispatcher, and the
    // registrations are needed to reach them.
    removeAllEventListener();
    m_listeners->release();
    VZLeakUtils::share()->removeClass("VZEventDispatcher");
}

void VZEventDispatcher::addEventListener(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler)
{
    auto* registrations = static_cast<engine::Array*>(m_listeners->objectForKey(name));
    if (!registrations) {
        registrations = engine::Array::create();
        m_listeners->setObject(registrations, name);
    }
    registrations->addObject(VZListener::create(name, listener, handler));
    // The count covers the same name and dispatcher whatever the handler. A third registration
    // gets 2 and so shows two "duplicate listening" error boxes; the registration itself is kept,
    // and each one gets its own call.
    const int before = listener->addDispatcher(name, this);
    for (int i = 0; i < before; ++i) {
        engine::messageBox("重复监听!!!!!", "错误");
    }
}

void VZEventDispatcher::removeEventListener(const std::string& name, VZEventListener* listener)
{
    auto* registrations = static_cast<engine::Array*>(m_listeners->objectForKey(name));
    if (!registrations) {
        return;
    }
    // Runs backwards so that a removal does not shift entries still to be checked. The listener
    // drops one record for each registration removed.
    for (unsigned int i = registrations->count(); i-- > 0;) {
        auto* registration = static_cast<VZListener*>(registrations->objectAtIndex(i));
        if (registration->getListener() == listener) {
            registrations->removeObjectAtIndex(i);
            listener->removeDispatcher(name, this);
        }
    }
}

void VZEventDispatcher::removeEventListener(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler)
{
    auto* registrations = static_cast<engine::Array*>(m_listeners->objectForKey(name));
    if (!registrations) {
        return;
    }
    // One match is enough, so a pair registered twice stays registered once.
    for (unsigned int i = 0; i < registrations->count(); ++i) {
        auto* registration = static_cast<VZListener*>(registrations->objectAtIndex(i));
        if (registration->getListener() == listener && registration->getHandler() == handler) {
            listener->removeDispatcher(name, this);
            registrations->removeObjectAtIndex(i);
            return;
        }
    }
}

// Removing single registrations leaves an empty array under the name; only removeAllEventListener
// drops the names.
bool VZEventDispatcher::hasEventListener(const std::string& name)
{
    return m_listeners->objectForKey(name) != nullptr;
}

void VZEventDispatcher::removeAllEventListener()
{
    // The listeners are told first, while the registrations still exist to name them.
    for (const auto& element : *m_listeners) {
        for (engine::Ref* object : *static_cast<engine::Array*>(element.getObject())) {
            auto* registration = static_cast<VZListener*>(object);
            registration->getListener()->removeDispatcher(registration->getName(), this);
        }
    }
    m_listeners->removeAllObjects();
}

void VZEventDispatcher::dispatchEvent(VZEvent* event)
{
    auto* registrations = static_cast<engine::Array*>(m_listeners->objectForKey(event->getName()));
    if (!registrations) {
        return;
    }
    // The array stays while handlers add or remove registrations under the name.
    registrations->retain();
    // The count is read again each time, so a registration appended by a handler is called in this
    // same pass.
    for (unsigned int i = 0; i < registrations->count(); ++i) {
        auto* registration = static_cast<VZListener*>(registrations->objectAtIndex(i));
        // A handler may unregister itself, which would otherwise free the registration during its
        // own call.
        registration->retain();
        (registration->getListener()->*registration->getHandler())(event);
        registration->release();
    }
    registrations->release();
}

void VZEventDispatcher::dispatchEvent(const std::string& name, void* data)
{
    VZEvent* event = VZEvent::create();
    event->setName(name);
    event->setData(data);
    // Set only on this path; an event passed in directly keeps the dispatcher its sender gave it.
    event->setDispatcher(this);
    dispatchEvent(event);
}

void VZEventDispatcher::dispatchEvent(const std::string& name)
{
    dispatchEvent(name, nullptr);
}
