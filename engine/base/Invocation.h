#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

// A target and one of its methods taking a sender, plus the control events it was bound for.
// The target is not retained: its owner keeps the invocation, and retaining back would make a cycle.
class Invocation : public Ref {
public:
    static Invocation* create(Ref* target, SEL_MenuHandler action, unsigned int controlEvents = 0);

    bool init(Ref* target, SEL_MenuHandler action, unsigned int controlEvents);
    void invoke(Ref* sender) const;

    Ref* getTarget() const { return m_target; }
    SEL_MenuHandler getAction() const { return m_action; }
    unsigned int getControlEvents() const { return m_controlEvents; }

private:
    Ref* m_target = nullptr;
    SEL_MenuHandler m_action = nullptr;
    unsigned int m_controlEvents = 0;
};

} // namespace engine
