/*
 * Builds the host-waiting panel from the shared frame plus one line of text, with the presenter
 * created first and wired last.
 */
#include "game/battle/coop/VZBluethHostWaitView.h"

#include "game/battle/coop/VZBluethHostWaitPresenter.h"
#include "game/common/VZLeakUtils.h"

VZBluethHostWaitView* VZBluethHostWaitView::create()
{
    return engine::createWithInit<VZBluethHostWaitView>();
}

VZBluethHostWaitView::VZBluethHostWaitView()
{
    VZLeakUtils::share()->addClass("VZBluethHostWaitView");
}

VZBluethHostWaitView::~VZBluethHostWaitView()
{
    VZLeakUtils::share()->removeClass("VZBluethHostWaitView");
}

bool VZBluethHostWaitView::init()
{
    if (!initPanel(VZBluethHostWaitPresenter::create(), 3)) {
        return false;
    }
    addText("创建主机成功，等待好友加入...", 24, -6, -6.5f, 4);
    // Comes last because the presenter reads the close button, which exists only after initPanel.
    return getPresenter()->initWithView(this);
}
