/*
 * Makes a room panel modal: on stage entry its presenter becomes a swallowing touch delegate, and
 * on exit it gives up that role and its observers.
 */
#include "game/battle/coop/VZBluethPanelPresenter.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"

void VZBluethPanelPresenter::onEnter()
{
    // A subclass that overrides onEnter has to call this one, or touches reach what lies below.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void VZBluethPanelPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void VZBluethPanelPresenter::tick(float)
{
}

bool VZBluethPanelPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZBluethPanelPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*)
{
}

void VZBluethPanelPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*)
{
}

void VZBluethPanelPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*)
{
}
