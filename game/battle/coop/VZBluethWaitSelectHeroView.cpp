/*
 * Builds the hero-choice waiting panel: the shared frame, one line of text, and a presenter that
 * wires the close button.
 */
#include "game/battle/coop/VZBluethWaitSelectHeroView.h"

#include "game/battle/coop/VZBluethWaitSelectHeroPresenter.h"
#include "game/common/VZLeakUtils.h"

VZBluethWaitSelectHeroView* VZBluethWaitSelectHeroView::create()
{
    return engine::createWithInit<VZBluethWaitSelectHeroView>();
}

VZBluethWaitSelectHeroView::VZBluethWaitSelectHeroView()
{
    VZLeakUtils::share()->addClass("VZBluethWaitSelectHeroView");
}

VZBluethWaitSelectHeroView::~VZBluethWaitSelectHeroView()
{
    VZLeakUtils::share()->removeClass("VZBluethWaitSelectHeroView");
}

bool VZBluethWaitSelectHeroView::init()
{
    // A failed frame stops here, since the close button that initWithView reads would still be
    // null.
    if (!initPanel(VZBluethWaitSelectHeroPresenter::create(), 3)) {
        return false;
    }
    addText("等待好友选人...", 24, -5.9f, -6.5f, 4);
    return getPresenter()->initWithView(this);
}
