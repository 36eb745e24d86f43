#pragma once

#include "engine/base/Ref.h"
#include "game/ui/events/VZEventListener.h"

#include <string>

// One registration of a dispatcher: the event name, the listener (not retained) and its handler.
class VZListener : public engine::Ref {
public:
    static VZListener* create(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler);
    virtual bool init(const std::string& name, VZEventListener* listener, SEL_VZEventHandler handler);

    const std::string& getName() const { return m_name; }
    VZEventListener* getListener() const { return m_listener; }
    SEL_VZEventHandler getHandler() const { return m_handler; }

    VZListener();
    ~VZListener() override;

private:
    std::string m_name;
    VZEventListener* m_listener = nullptr;
    SEL_VZEventHandler m_handler = nullptr;
};
