/*
 * Counts a label's number up or down as the action's progress runs from 0 to 1. Starting shows the
 * first value, then each update interpolates and passes only a changed number to show, which
 * remembers it for the next comparison.
 */
#include "game/ui/animation/LabelChange.h"

#include "engine/widgets/Label.h"
#include "game/common/VZLeakUtils.h"

#include <cstdio>

LabelChange::LabelChange()
{
    VZLeakUtils::share()->addClass("LabelChange");
}

LabelChange::~LabelChange()
{
    VZLeakUtils::share()->removeClass("LabelChange");
}

LabelChange* LabelChange::create(float duration, int from, int to)
{
    LabelChange* action = new LabelChange();
    action->initWithDuration(duration, from, to);
    action->autorelease();
    return action;
}

bool LabelChange::initWithDuration(float duration, int from, int to)
{
    m_from = from;
    m_to = to;
    return initWithDuration(duration);
}

LabelChange* LabelChange::clone() const
{
    return create(m_duration, m_from, m_to);
}

LabelChange* LabelChange::reverse() const
{
    return create(m_duration, m_to, m_from);
}

void LabelChange::startWithTarget(engine::Node* target)
{
    // The base call comes first because show writes through m_target, not through the argument.
    engine::ActionInterval::startWithTarget(target);
    if (dynamic_cast<engine::ui::Label*>(target)) {
        show(m_from);
    }
}

void LabelChange::update(float t)
{
    if (!dynamic_cast<engine::ui::Label*>(m_target)) {
        return;
    }
    // The cast cuts off the fraction: from 10 to 20 at t = 0.37 gives 13.7, shown as 13.
    const int value = static_cast<int>(static_cast<float>(m_from) + static_cast<float>(m_to - m_from) * t);
    if (value != m_lastShown) {
        show(value);
    }
}

void LabelChange::show(int value)
{
    // Enough for the longest 32-bit value, "-2147483648", and its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%i", value);
    static_cast<engine::ui::Label*>(m_target)->setText(text);
    m_lastShown = value;
}
