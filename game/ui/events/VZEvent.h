#pragma once

#include "engine/base/Ref.h"

#include <string>

class VZEventDispatcher;

// One dispatched event: its name, the dispatcher that sends it and the sender's data.
class VZEvent : public engine::Ref {
public:
    static VZEvent* create();
    virtual bool init();

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    // Not retained.
    virtual VZEventDispatcher* getDispatcher() const { return m_dispatcher; }
    virtual void setDispatcher(VZEventDispatcher* dispatcher) { m_dispatcher = dispatcher; }
    // Not owned.
    virtual void* getData() const { return m_data; }
    virtual void setData(void* data) { m_data = data; }

    VZEvent();
    ~VZEvent() override;

private:
    std::string m_name;
    VZEventDispatcher* m_dispatcher = nullptr;
    void* m_data = nullptr;
};
