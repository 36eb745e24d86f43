#pragma once

#include "game/ui/events/VZEventListener.h"

#include <string>

namespace engine {
class Dictionary;
}

class VZEvent;

// Named events sent to registered (listener, handler) pairs in registration order. Every
// registration is recorded on both sides, so whichever of dispatcher and listener goes first
// unregisters the pair.
class VZEventDispatcher {
public:
    VZEventDispatcher();
    virtual ~VZEventDispatcher();

    virtual void addEventListener(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler);
    // Every registration of the listener under the name, whatever its handler.
    virtual void removeEventListener(const std::string& name, VZEventListener* listener);
    // The first registration of exactly that listener and handler under the name.
    virtual void removeEventListener(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler);
    // True once the name was registered, even when nothing is left under it.
    virtual bool hasEventListener(const std::string& name);
    virtual void removeAllEventListener();
    virtual void dispatchEvent(VZEvent* event);
    virtual void dispatchEvent(const std::string& name, void* data);
    virtual void dispatchEvent(const std::string& name);

private:
    VZEventDispatcher(const VZEventDispatcher&) = delete;
    VZEventDispatcher& operator=(const VZEventDispatcher&) = delete;

    // Event name -> engine::Array of VZListener.
    engine::Dictionary* m_listeners;
};
