#pragma once

#include "engine/core/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

// Window-sized node that can take touches. With touches enabled it registers with the director's
// touch dispatcher while it is running: one touch at a time (targeted, with its priority and
// swallow flag; the default) or all touches at once.
class Layer : public Node, public TouchDelegate {
public:
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();

    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    virtual void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // Override to register differently.
    virtual void registerWithTouchDispatcher();
    // The id of the screen or feature that opened this one, set by the opener after opening.
    virtual void setSourceId(int id) { m_sourceId = id; }
    virtual int getSourceId() const { return m_sourceId; }

    void onEnter() override;
    void onExit() override;

private:
    void reregister();
    void unregister();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::OneByOne;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    int m_sourceId = 0;
};

} // namespace engine
