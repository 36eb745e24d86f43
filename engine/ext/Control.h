#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

// Control events, as bits; a target can listen to several at once.
enum {
    ControlEventTouchDown = 1 << 0,
    ControlEventTouchDragInside = 1 << 1,
    ControlEventTouchDragOutside = 1 << 2,
    ControlEventTouchDragEnter = 1 << 3,
    ControlEventTouchDragExit = 1 << 4,
    ControlEventTouchUpInside = 1 << 5,
    ControlEventTouchUpOutside = 1 << 6,
    ControlEventTouchCancel = 1 << 7,
    ControlEventValueChanged = 1 << 8
};
using ControlEvent = unsigned int;

enum {
    ControlStateNormal = 1 << 0,
    ControlStateHighlighted = 1 << 1,
    ControlStateDisabled = 1 << 2,
    ControlStateSelected = 1 << 3
};
using ControlState = unsigned int;

using SEL_CCControlHandler = void (Ref::*)(Ref* sender, ControlEvent event);

// Base of the extension controls: a layer in the targeted touch dispatch (its own touch
// priority, swallowing what it claims) with enabled, selected and highlighted states and
// target/action pairs per control event. Targets are not retained.
class Control : public Layer {
public:
    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // Disabled, else highlighted, else normal (selected adds its bit).
    ControlState getState() const;

    void addTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events);
    void removeTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events);
    // Each event bit in turn, lowest first, to every target bound to it, in binding order.
    void sendActionsForControlEvents(ControlEvent events);

    bool isTouchInside(Touch* touch) const;
    // The control and every ancestor are visible.
    bool hasVisibleParents() const;

protected:
    virtual void needsLayout() {}

private:
    struct Binding {
        Ref* target;
        SEL_CCControlHandler action;
        ControlEvent events;
    };

    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<Binding> m_bindings;
};

} // namespace engine

#define cccontrol_selector(method) static_cast<engine::SEL_CCControlHandler>(&method)
