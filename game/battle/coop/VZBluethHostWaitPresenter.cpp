/*
 * Runs the panel shown while the host waits for a friend. The view passes itself to initWithView,
 * which wires the close button, and stage entry adds an observer for the connect notification.
 * Both paths end in removing the panel by its UI id, but only the button drops the link first.
 */
#include "game/battle/coop/VZBluethHostWaitPresenter.h"

#include "engine/core/NotificationCenter.h"
#include "game/battle/coop/VZBluethHostWaitView.h"
#include "game/common/PlatformHelp.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

VZBluethHostWaitPresenter* VZBluethHostWaitPresenter::create()
{
    auto* presenter = new VZBluethHostWaitPresenter();
    // The object is handed out autoreleased, so it lives on only because initPanel retains it.
    presenter->autorelease();
    return presenter;
}

VZBluethHostWaitPresenter::VZBluethHostWaitPresenter()
{
    VZLeakUtils::share()->addClass("VZBluethHostWaitPresenter");
}

VZBluethHostWaitPresenter::~VZBluethHostWaitPresenter()
{
    VZLeakUtils::share()->removeClass("VZBluethHostWaitPresenter");
}

bool VZBluethHostWaitPresenter::initWithView(VZBluethPanelView* view)
{
    onRelease(view->getBtnClose(), this, cccontrol_selector(VZBluethHostWaitPresenter::onClose));
    return true;
}

void VZBluethHostWaitPresenter::onEnter()
{
    VZBluethPanelPresenter::onEnter();
    // Registered under this presenter so that the inherited onExit, which removes its observers,
    // ends the subscription.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [](engine::Ref*) { UIManager::shareManager()->removeUIByID(VZBluethHostWaitView::kUiId); },
        "EVENT_BLUETOOTH_CONNECT_SUCCESS_ACTION", nullptr);
}

void VZBluethHostWaitPresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    PlatformHelp::bluetoothDisconnect();
    UIManager::shareManager()->removeUIByID(VZBluethHostWaitView::kUiId);
}
