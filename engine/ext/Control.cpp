/*
 * Holds the state flags and the target/action list that concrete controls build on. Each state
 * setter stores its flag and then calls the needsLayout hook, so a subclass lays itself out from
 * the new value. Subclass touch handlers use the hit and visibility tests and report through
 * sendActionsForControlEvents.
 */
#include "engine/ext/Control.h"

#include "engine/base/Rect.h"
#include "engine/core/Touch.h"

namespace engine {

bool Control::init()
{
    if (!Layer::init()) {
        return false;
    }
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected)
{
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    needsLayout();
}

ControlState Control::getState() const
{
    ControlState state = !m_enabled ? ControlStateDisabled : (m_highlighted ? ControlStateHighlighted : ControlStateNormal);
    // Selected is added on top of the one base state: a disabled, selected control gives 4 | 8 =
    // 12.
    return m_selected ? state | ControlStateSelected : state;
}

void Control::addTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events)
{
    m_bindings.push_back(Binding{target, action, events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SEL_CCControlHandler action, ControlEvent events)
{
    // A null target or action matches any. A binding goes only when no event bit is left on it.
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        bool matches = (!target || it->target == target) && (!action || it->action == action);
        if (matches) {
            it->events &= ~events;
        }
        it = it->events == 0 ? m_bindings.erase(it) : it + 1;
    }
}

void Control::sendActionsForControlEvents(ControlEvent events)
{
    // A handler may drop the last outside reference, so the control holds itself until the loop is
    // done.
    retain();
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if ((events & bit) == 0) {
            continue;
        }
        // Handlers may add or remove bindings, so each bit walks a copy; a change counts from the
        // next bit on.
        std::vector<Binding> bindings = m_bindings;
        for (const Binding& binding : bindings) {
            if ((binding.events & bit) && binding.target && binding.action) {
                (binding.target->*binding.action)(this, bit);
            }
        }
    }
    release();
}

bool Control::isTouchInside(Touch* touch) const
{
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool Control::hasVisibleParents() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
