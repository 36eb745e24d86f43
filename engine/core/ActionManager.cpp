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
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        target->retain();
        m_elements.push_back(element);
        m_index[target] = element;
    }
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        Console::log("ActionManager: action already running on this target");
        return;
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    if (!action) {
        return;
    }
    for (Element* element : m_elements) {
        auto found = std::find(element->actions.begin(), element->actions.end(), action);
        if (found != element->actions.end()) {
            detach(*element, static_cast<size_t>(found - element->actions.begin()));
            break;
        }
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
        if (element->actions[i]->getTag() == tag) {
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
    while (!element->actions.empty()) {
        detach(*element, element->actions.size() - 1);
    }
    purge();
}

void ActionManager::removeAllActions()
{
    for (Element* element : m_elements) {
        while (!element->actions.empty()) {
            detach(*element, element->actions.size() - 1);
        }
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Element* element = find(target)) {
        for (Action* action : element->actions) {
            if (action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    return element ? static_cast<unsigned int>(element->actions.size()) : 0;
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
        if (!element->paused && !element->actions.empty()) {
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
        resumeTarget(static_cast<Node*>(target));
    }
}

void ActionManager::update(float dt)
{
    ++m_updating;
    // Elements and actions stay allocated and retained until purge(), so the copies stay valid
    // while steps add or remove actions, or remove their own target from the scene.
    std::vector<Element*> elements = m_elements;
    for (Element* element : elements) {
        std::vector<Action*> actions = element->actions;
        for (Action* action : actions) {
            if (element->paused) {
                break;
            }
            auto running = std::find(element->actions.begin(), element->actions.end(), action);
            if (running == element->actions.end()) {
                continue;
            }
            action->step(dt);
            running = std::find(element->actions.begin(), element->actions.end(), action);
            if (running != element->actions.end() && action->isDone()) {
                action->stop();
                running = std::find(element->actions.begin(), element->actions.end(), action);
                if (running != element->actions.end()) {
                    detach(*element, static_cast<size_t>(running - element->actions.begin()));
                }
            }
        }
    }
    --m_updating;
    purge();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto found = m_index.find(target);
    return found == m_index.end() ? nullptr : found->second;
}

void ActionManager::detach(Element& element, size_t index)
{
    Action* action = element.actions[index];
    element.actions.erase(element.actions.begin() + static_cast<long>(index));
    m_toRelease.push_back(action);
}

void ActionManager::purge()
{
    if (m_updating > 0) {
        return;
    }
    std::vector<Element*> kept;
    for (Element* element : m_elements) {
        if (element->actions.empty()) {
            m_index.erase(element->target);
            m_toRelease.push_back(element->target);
            delete element;
        } else {
            kept.push_back(element);
        }
    }
    m_elements.swap(kept);
    std::vector<Ref*> released;
    released.swap(m_toRelease);
    for (Ref* object : released) {
        object->release();
    }
}

} // namespace engine
