/*
 * Keeps the listener's half of the registration records, one entry per registration and grouped by
 * event name. Dispatchers call addDispatcher and removeDispatcher as they change their own half;
 * user code registers through the dispatcher. On destruction the records show which dispatchers
 * still need to be told.
 */
#include "game/ui/events/VZEventListener.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/events/VZEventDispatcher.h"

#include <algorithm>

VZEventListener::VZEventListener()
{
    VZLeakUtils::share()->addClass("VZEventListener");
}

VZEventListener::~VZEventListener()
{
    // Taken out first: the dispatchers call back into removeDispatcher while we unregister.
    auto records = std::move(m_dispatchers);
    // A moved-from map has no guaranteed content, so it is emptied explicitly for the lookups that
    // follow.
    m_dispatchers.clear();
    for (const auto& entry : records) {
        std::vector<VZEventDispatcher*> done;
        for (VZEventDispatcher* dispatcher : entry.second) {
            // One call removes all registrations under the name, so records A, A, B need only two
            // calls.
            if (std::find(done.begin(), done.end(), dispatcher) == done.end()) {
                done.push_back(dispatcher);
                dispatcher->removeEventListener(entry.first, this);
            }
        }
    }
    VZLeakUtils::share()->removeClass("VZEventListener");
}

// Does nothing by default; it runs only if it is registered as a handler or called directly.
void VZEventListener::onDispatch(VZEvent*) {}

void VZEventListener::removeDispatcher(const std::string& name, VZEventDispatcher* dispatcher)
{
    auto entry = m_dispatchers.find(name);
    if (entry == m_dispatchers.end()) {
        return;
    }
    std::vector<VZEventDispatcher*>& list = entry->second;
    auto found = std::find(list.begin(), list.end(), dispatcher);
    if (found != list.end()) {
        // Erases a single match, as duplicates stand for separate registrations.
        list.erase(found);
    }
    if (list.empty()) {
        m_dispatchers.erase(entry);
    }
}

int VZEventListener::addDispatcher(const std::string& name, VZEventDispatcher* dispatcher)
{
    // Counted before the new record goes in, so a first registration gives 0.
    const int before = countDispatcher(name, dispatcher);
    m_dispatchers[name].push_back(dispatcher);
    return before;
}

int VZEventListener::countDispatcher(const std::string& name, const VZEventDispatcher* dispatcher) const
{
    auto entry = m_dispatchers.find(name);
    if (entry == m_dispatchers.end()) {
        return 0;
    }
    return static_cast<int>(std::count(entry->second.begin(), entry->second.end(), dispatcher));
}
