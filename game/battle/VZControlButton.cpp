/*
 * Tracks which finger holds the button and turns touch sets into control events. A press, or a
 * slide onto the button while it is not highlighted, makes that touch the owner, and only the
 * owner's end or cancel is passed to the base class. Leaving the button keeps the ownership, so a
 * finger lifted outside still reaches the base.
 */
#include "game/battle/VZControlButton.h"

#include "engine/base/Set.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDispatcher.h"
#include "game/common/VZLeakUtils.h"

VZControlButton* VZControlButton::create()
{
    return engine::createWithInit<VZControlButton>();
}

VZControlButton::VZControlButton()
{
    VZLeakUtils::share()->addClass("VZControlButton");
}

VZControlButton::~VZControlButton()
{
    VZLeakUtils::share()->removeClass("VZControlButton");
}

bool VZControlButton::init()
{
    if (!ControlButton::init()) {
        return false;
    }
    setTouchPriority(0);
    setTouchMode(TouchMode::AllAtOnce);
    return true;
}

void VZControlButton::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // Cleared so that a touch still in progress does not own the button when it enters the scene
    // again.
    m_ownTouchId = -1;
    ControlButton::onExit();
}

// The first touch of the set that misses the button, or finds it unusable, ends the look.
void VZControlButton::ccTouchesBegan(engine::Set* touches, engine::TouchEvent*)
{
    for (engine::Ref* object : *touches) {
        auto* touch = static_cast<engine::Touch*>(object);
        if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) {
            return;
        }
        // With several touches inside, each fires a touch-down and the last one becomes the owner.
        m_ownTouchId = touch->getID();
        setPushed(true);
        setHighlighted(true);
        sendActionsForControlEvents(engine::ControlEventTouchDown);
    }
}

bool VZControlButton::owns(const engine::Touch* touch) const
{
    return touch->getID() == m_ownTouchId;
}

void VZControlButton::ccTouchesMoved(engine::Set* touches, engine::TouchEvent*)
{
    for (engine::Ref* object : *touches) {
        moved(static_cast<engine::Touch*>(object));
    }
}

void VZControlButton::moved(engine::Touch* touch)
{
    if (isTouchInside(touch)) {
        // Finger 3 presses and slides off, then finger 5 slides on: the button is not highlighted,
        // so 5 becomes the owner and lifting 3 does nothing. While it is highlighted, another
        // finger moving inside sends drag-inside without taking it over.
        if (!isHighlighted()) {
            setHighlighted(true);
            m_ownTouchId = touch->getID();
            sendActionsForControlEvents(engine::ControlEventTouchDragEnter);
        } else {
            sendActionsForControlEvents(engine::ControlEventTouchDragInside);
        }
    } else if (owns(touch)) {
        if (isHighlighted()) {
            setHighlighted(false);
            sendActionsForControlEvents(engine::ControlEventTouchDragExit);
        } else {
            sendActionsForControlEvents(engine::ControlEventTouchDragOutside);
        }
    }
}

void VZControlButton::ccTouchesEnded(engine::Set* touches, engine::TouchEvent* event)
{
    for (engine::Ref* object : *touches) {
        auto* touch = static_cast<engine::Touch*>(object);
        if (owns(touch)) {
            // Cleared before the base call, so code run from that call already sees no owner.
            m_ownTouchId = -1;
            ControlButton::ccTouchEnded(touch, event);
        }
    }
}

void VZControlButton::ccTouchesCancelled(engine::Set* touches, engine::TouchEvent* event)
{
    for (engine::Ref* object : *touches) {
        auto* touch = static_cast<engine::Touch*>(object);
        if (owns(touch)) {
            m_ownTouchId = -1;
            ControlButton::ccTouchCancelled(touch, event);
        }
    }
}
