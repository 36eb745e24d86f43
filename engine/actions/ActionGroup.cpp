/*
 * Holds the retained children of a group action and builds cloned or reversed lists from them; how
 * the children are played is left to the subclasses.
 */
#include "engine/actions/ActionGroup.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

ActionGroup::~ActionGroup()
{
    for (FiniteTimeAction* action : m_actions) {
        action->release();
    }
}

bool ActionGroup::keepActions(const std::vector<FiniteTimeAction*>& actions, const char* group)
{
    // The whole list is checked before anything is retained, so a refused list leaves m_actions
    // untouched.
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        Console::log("%s: empty or with a missing action; not created", group);
        return false;
    }
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
    }
    return true;
}

std::vector<FiniteTimeAction*> ActionGroup::clonedActions() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) {
        copies.push_back(action->clone());
    }
    return copies;
}

std::vector<FiniteTimeAction*> ActionGroup::reversedActions() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : m_actions) {
        FiniteTimeAction* opposite = action->reverse();
        if (!opposite) {
            // One child without a reverse discards the whole result. Since keepActions refuses
            // empty lists, an empty result from a filled group can only mean this.
            return {};
        }
        reversed.push_back(opposite);
    }
    return reversed;
}

} // namespace engine
