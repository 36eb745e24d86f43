#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something done to a node over time. The action manager calls startWithTarget once, then step(dt)
// every frame until isDone(), then stop(). Subclass ActionInterval (or ActionInstant) and override
// update(t) for a new timed effect; clone() must give a fresh, unstarted copy.
class Action : public Ref {
public:
    static const int kInvalidTag = -1;

    // An unstarted copy (auto-released).
    virtual Action* clone() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1 over the action's time.
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // Not retained: the action manager keeps the target while the action runs.
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

} // namespace engine
