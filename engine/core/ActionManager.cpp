/*
 * Steps actions frame by frame from a list of entries, one per target, each with its actions and a
 * paused flag. Lookups by node go through m_index, removals through detach, and purge then closes
 * gaps and lets go of what was removed. While m_updating is above 0 no entry or action changes its
 * position: removed actions become nullptr slots and releases wait in m_toRelease, so update can
 * walk by index. An entry left without actions is retired, and tidy gives it back to m_pool.
 */
#include "engine/core/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Console.h"
#include "engine/base/Set.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    removeAllActions();
    tidy();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = m_pool.take();
        element->target = target;
        // Only a new entry takes the paused argument; a target that already has one keeps its
        // state.
        element->paused = paused;
        target->retain();
        m_elements.push_back(element);
        element->ownsSlot = m_index.insert(target->m_actionSlot, target, element);
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        Console::log("ActionManager: action already running on this target");
        return;
    }
    action->retain();
    element->actions.push_back(action);
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    if (Element* element = findHolding(action)) {
        auto found = std::find(element->actions.begin(), element->actions.end(), action);
        detach(*element, static_cast<size_t>(found - element->actions.begin()));
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            // Only the first match goes: with tags 5, 7, 5, removing 5 leaves 7, 5.
            detach(*element, i);
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element) {
        return;
    }
    // Backwards, because outside a frame detach erases the slot and shifts the later ones down.
    for (size_t i = element->actions.size(); i-- > 0;) {
        if (element->actions[i]) {
            detach(*element, i);
        }
    }
    purge();
}

void ActionManager::removeAllActions()
{
    // Retiring an entry only flags it and leaves m_elements alone, so this loop stays valid.
    for (Element* element : m_elements) {
        for (size_t i = element->actions.size(); i-- > 0;) {
            if (element->actions[i]) {
                detach(*element, i);
            }
        }
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Element* element = find(target)) {
        for (Action* action : element->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    return element ? static_cast<unsigned int>(element->live) : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    Element* element = find(target);
    return element && element->paused;
}

Set* ActionManager::pauseAllRunningActions()
{
    Set* paused = Set::create();
    for (Element* element : m_elements) {
        // Targets that were paused before are left out, so handing the set to resumeTargets does
        // not wake them.
        if (!element->retired && !element->paused && element->live > 0) {
            element->paused = true;
            paused->addObject(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(Set* targets)
{
    if (!targets) {
        return;
    }
    for (Ref* target : *targets) {
        // A target that has lost its entry since is passed over. The cast requires a set that
        // holds nodes only.
        resumeTarget(static_cast<Node*>(target));
    }
}

void ActionManager::update(float dt)
{
    ++m_updating;
    // Entries stay allocated and retained until the frame ends: a step may add or remove actions,
    // or remove its own target from the scene. What is added now waits for the next frame.
    const size_t elements = m_elements.size();
    for (size_t i = 0; i < elements; ++i) {
        Element* element = m_elements[i];
        const size_t actions = element->actions.size();
        // Both flags are read again before each action, so a step that pauses its own target also
        // holds back that target's remaining actions in this frame.
        for (size_t j = 0; j < actions && !element->paused && !element->retired; ++j) {
            Action* action = element->actions[j];
            if (!action) {
                continue;
            }
            action->step(dt);
            // The slot is read again by index, since the step may have emptied it or made the
            // vector grow and move its storage.
            if (element->actions[j] == action && action->isDone()) {
                action->stop();
                // stop() may itself lead to the removal of the action; detaching it again would
                // count live down twice.
                if (element->actions[j] == action) {
                    detach(*element, j);
                }
            }
        }
    }
    --m_updating;
    purge(true);
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    return target ? m_index.find(target->m_actionSlot, target) : nullptr;
}

ActionManager::Element* ActionManager::findHolding(Action* action) const
{
    if (!action) {
        return nullptr;
    }
    const auto holds = [action](const Element* element) {
        return std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end();
    };
    Element* element = find(action->getOriginalTarget());
    if (element && holds(element)) {
        return element;
    }
    // An action that was started on some other node as well is looked for everywhere.
    for (Element* other : m_elements) {
        if (!other->retired && holds(other)) {
            return other;
        }
    }
    return nullptr;
}

void ActionManager::detach(Element& element, size_t index)
{
    Action* action = element.actions[index];
    if (m_updating > 0) {
        element.actions[index] = nullptr;
        element.holes = true;
        m_holes = true;
    } else {
        element.actions.erase(element.actions.begin() + static_cast<long>(index));
    }
    --element.live;
    m_toRelease.push(action);
    // An entry emptied during a frame stays findable, so an action added to the same target before
    // the frame ends reuses it. If it is still empty then, tidy retires it.
    if (element.live == 0 && m_updating == 0) {
        retire(element);
    }
}

void ActionManager::retire(Element& element)
{
    Node* target = element.target;
    // The node's slot is passed only if this entry owns it; otherwise the record is looked up by
    // target alone.
    m_index.erase(element.ownsSlot ? &target->m_actionSlot : nullptr, target);
    element.ownsSlot = false;
    element.retired = true;
    ++m_retired;
    // Once this reference is dropped the entry's target pointer may dangle, so loops over
    // m_elements must test retired before they use it.
    m_toRelease.push(target);
}

void ActionManager::tidy()
{
    size_t kept = 0;
    for (Element* element : m_elements) {
        if (element->holes) {
            auto& actions = element->actions;
            actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
            element->holes = false;
        }
        if (!element->retired && element->live == 0) {
            retire(*element);
        }
        if (element->retired) {
            m_pool.give(element);
            continue;
        }
        // Kept entries slide down in place and keep their order: with the middle one of three
        // retired, the third moves to index 1 and the list shrinks to 2.
        m_elements[kept++] = element;
    }
    m_elements.resize(kept);
    m_retired = 0;
    m_holes = false;
}

void ActionManager::purge(bool frameEnded)
{
    if (m_updating > 0) {
        return;
    }
    // Waiting until more than half is retired spreads the cost of a pass over many removals: 3
    // retired of 5 triggers it, 2 of 4 does not.
    if ((frameEnded && m_holes) || m_retired * 2 > m_elements.size()) {
        tidy();
    }
    // Comes last, so a destructor that calls back into the manager finds the entries and the index
    // already settled.
    m_toRelease.release();
}

} // namespace engine
