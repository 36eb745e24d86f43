#pragma once

#include "engine/base/EntryPool.h"
#include "engine/base/EntrySlot.h"
#include "engine/base/ReleaseQueue.h"

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Ref;
class Node;
class Set;

// Runs every action each frame, targets in the order they first got an action, a target's actions
// in the order they were added. Targets and actions are retained while an action runs. Adding or
// removing actions from inside an action's step is safe. A target's entry is found from the node
// itself (or, for a node that another manager runs too, through an index); a removed one is left
// as a gap that a later pass closes, so neither a removal nor a frame copies or scans the whole
// list, and a steady frame allocates nothing.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    unsigned int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that has a running action and returns those (auto-released set of nodes),
    // to be handed back to resumeTargets.
    Set* pauseAllRunningActions();
    void resumeTargets(Set* targets);

    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        // nullptr where an action left while the frame ran
        std::vector<Action*> actions;
        size_t live = 0;
        bool paused = false;
        bool holes = false;
        bool retired = false; // no actions left; kept for reuse once the list is closed up
        bool ownsSlot = false; // the record is in the node's own slot
    };

    Element* find(const Node* target) const;
    Element* findHolding(Action* action) const;
    void detach(Element& element, size_t index);
    void retire(Element& element);
    // Closes the gaps of the list (after a frame that left some, or once half of it is retired).
    void tidy();
    void purge(bool frameEnded = false);

    std::vector<Element*> m_elements;
    SlotIndex<Element> m_index{this};
    EntryPool<Element> m_pool;
    size_t m_retired = 0;
    bool m_holes = false; // a frame left gaps in some target's actions
    ReleaseQueue m_toRelease;
    int m_updating = 0;
};

} // namespace engine
