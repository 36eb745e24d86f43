#pragma once

#include <map>
#include <string>
#include <vector>

class VZEvent;
class VZEventDispatcher;

// An object that handles events of dispatchers. It keeps one record per registration (name and
// dispatcher), so that going away it can unregister itself from every dispatcher that still
// holds it, and no dispatcher calls into it afterwards.
class VZEventListener {
public:
    VZEventListener();
    virtual ~VZEventListener();

    virtual void onDispatch(VZEvent* event);

    // Forgets one registration with the dispatcher under the name; a name left without any
    // goes from the map.
    void removeDispatcher(const std::string& name, VZEventDispatcher* dispatcher);
    // Records one more registration; answers how many there were already.
    int addDispatcher(const std::string& name, VZEventDispatcher* dispatcher);
    // Registrations recorded with the dispatcher under the name.
    int countDispatcher(const std::string& name, const VZEventDispatcher* dispatcher) const;

private:
    VZEventListener(const VZEventListener&) = delete;
    VZEventListener& operator=(const VZEventListener&) = delete;

    std::map<std::string, std::vector<VZEventDispatcher*>> m_dispatchers;
};

typedef void (VZEventListener::*SEL_VZEventHandler)(VZEvent* event);
#define vzevent_selector(method) static_cast<SEL_VZEventHandler>(&method)
