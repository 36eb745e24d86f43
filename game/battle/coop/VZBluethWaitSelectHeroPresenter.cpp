/*
 * Answers the panel shown while the friend picks a hero. Its one action is the close button, and
 * it adds no observers, so nothing here takes the panel down when the choice is made.
 */
#include "game/battle/coop/VZBluethWaitSelectHeroPresenter.h"

#include "game/battle/coop/VZBluethWaitSelectHeroView.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

VZBluethWaitSelectHeroPresenter* VZBluethWaitSelectHeroPresenter::create()
{
    auto* presenter = new VZBluethWaitSelectHeroPresenter();
    // initPanel retains the presenter, which keeps it past the autorelease.
    presenter->autorelease();
    return presenter;
}

VZBluethWaitSelectHeroPresenter::VZBluethWaitSelectHeroPresenter()
{
    VZLeakUtils::share()->addClass("VZBluethWaitSelectHeroPresenter");
}

VZBluethWaitSelectHeroPresenter::~VZBluethWaitSelectHeroPresenter()
{
    VZLeakUtils::share()->removeClass("VZBluethWaitSelectHeroPresenter");
}

bool VZBluethWaitSelectHeroPresenter::initWithView(VZBluethPanelView* view)
{
    onRelease(view->getBtnClose(), this, cccontrol_selector(VZBluethWaitSelectHeroPresenter::onClose));
    return true;
}

void VZBluethWaitSelectHeroPresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    // Only the panel goes: unlike the host-waiting panel's close, this one does not disconnect.
    UIManager::shareManager()->removeUIByID(VZBluethWaitSelectHeroView::kUiId);
}
