/*
 * Gives a drop cell its place in the touch order while it is on stage and sets the size of its
 * count. It changes nothing on a touch.
 */
#include "game/battle/screens/VZItemDataPresenter.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "game/battle/screens/VZItemDataView.h"
#include "game/common/VZLeakUtils.h"

VZItemDataPresenter* VZItemDataPresenter::create(VZItemDataView* view)
{
    auto* presenter = new VZItemDataPresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

VZItemDataPresenter::VZItemDataPresenter()
{
    VZLeakUtils::share()->addClass("VZItemDataPresenter");
}

VZItemDataPresenter::~VZItemDataPresenter()
{
    VZLeakUtils::share()->removeClass("VZItemDataPresenter");
}

void VZItemDataPresenter::initWithView(VZItemDataView* view)
{
    m_view = view;
    // Overrides the byContentScale(16) the label was created with, so the label must exist before
    // this call.
    view->getLabNum()->setFontSize(24);
}

void VZItemDataPresenter::onEnter()
{
    // The final false means touches are not swallowed, so claiming them in ccTouchBegan() blocks
    // nobody. onExit() must undo this registration.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

void VZItemDataPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

bool VZItemDataPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}
