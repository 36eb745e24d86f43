/*
 * Turns the room panel's three buttons into platform calls and panel changes. Creating a room
 * swaps this panel for the host-waiting one at once, while joining leaves it open until the
 * connect notification arrives. That notification and the close button share onClose, which leaves
 * the link alone.
 */
#include "game/battle/coop/VZBluethRoomPresenter.h"

#include "engine/core/NotificationCenter.h"
#include "game/battle/coop/VZBluethHostWaitView.h"
#include "game/battle/coop/VZBluethRoomView.h"
#include "game/common/PlatformHelp.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

VZBluethRoomPresenter* VZBluethRoomPresenter::create()
{
    auto* presenter = new VZBluethRoomPresenter();
    presenter->autorelease();
    return presenter;
}

VZBluethRoomPresenter::VZBluethRoomPresenter()
{
    VZLeakUtils::share()->addClass("VZBluethRoomPresenter");
}

VZBluethRoomPresenter::~VZBluethRoomPresenter()
{
    VZLeakUtils::share()->removeClass("VZBluethRoomPresenter");
}

bool VZBluethRoomPresenter::initWithView(VZBluethPanelView* view)
{
    // The cast is unchecked: this presenter can serve only a VZBluethRoomView, which is what
    // passes itself in from its init.
    auto* room = static_cast<VZBluethRoomView*>(view);
    onRelease(room->getBtnCreate(), this, cccontrol_selector(VZBluethRoomPresenter::onCreate));
    onRelease(room->getBtnJoin(), this, cccontrol_selector(VZBluethRoomPresenter::onJoin));
    onRelease(room->getBtnClose(), this, cccontrol_selector(VZBluethRoomPresenter::onClose));
    return true;
}

void VZBluethRoomPresenter::onEnter()
{
    VZBluethPanelPresenter::onEnter();
    // onClose ignores both arguments, so a null sender and event 0 will do.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { onClose(nullptr, 0); }, "EVENT_BLUETOOTH_CONNECT_SUCCESS_ACTION", nullptr);
}

void VZBluethRoomPresenter::onCreate(engine::Ref*, engine::ControlEvent)
{
    PlatformHelp::bluetoothHost();
    // Removing the panel may release this presenter, so the next step uses no members.
    UIManager::shareManager()->removeUIByID(VZBluethRoomView::kUiId);
    UIManager::shareManager()->showUIById(VZBluethHostWaitView::kUiId, nullptr);
}

void VZBluethRoomPresenter::onJoin(engine::Ref*, engine::ControlEvent)
{
    // The panel stays up, so the player can tap join again or close it while no connection has
    // come.
    PlatformHelp::bluetoothLink();
}

void VZBluethRoomPresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(VZBluethRoomView::kUiId);
}
