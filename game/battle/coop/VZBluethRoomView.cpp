/*
 * Lays out the room choice: hosting on the right, joining on the left, each with a button, a
 * caption and a player label. The captions are separate labels drawn over the buttons, and the
 * presenter is wired once all the nodes exist.
 */
#include "game/battle/coop/VZBluethRoomView.h"

#include "engine/base/Color3B.h"
#include "engine/scene/LabelTTF.h"
#include "game/battle/coop/VZBluethRoomPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"

namespace {

// Marks the two captions that lie on buttons; the other texts keep the default black.
const engine::Color3B kGreen(0, 230, 80);

} // namespace

VZBluethRoomView* VZBluethRoomView::create()
{
    return engine::createWithInit<VZBluethRoomView>();
}

VZBluethRoomView::VZBluethRoomView()
{
    VZLeakUtils::share()->addClass("VZBluethRoomView");
}

VZBluethRoomView::~VZBluethRoomView()
{
    VZLeakUtils::share()->removeClass("VZBluethRoomView");
}

bool VZBluethRoomView::init()
{
    if (!initPanel(VZBluethRoomPresenter::create(), 9)) {
        return false;
    }
    m_btnCreate = addPanelButton("botton_black.png", 140, 60, 98.1f, -40.4f, 3);
    m_btnJoin = addPanelButton("botton_black.png", 140, 60, -86, -40.4f, 4);
    // Z-order 5 puts this caption above its button at 3; the join caption at 8 likewise covers its
    // button at 4.
    addText("创建房间", 24, 93.1f, -40.2f, 5, kGreen);
    addText("主机1P", 24, 93, 21, 6);
    addText("副机2P", 24, -91, 21, 7);
    addText("加入房间", 24, -91, -40.2f, 8, kGreen);
    engine::LabelTTF* hint = addText("处于同一WIFI或开启蓝牙即可联机", 22, 0, 70, 10);
    // A fixed box gives the hint a width to be centred in.
    hint->setDimensions(engine::Size(byContentScale(338.7f), byContentScale(34)));
    hint->setHorizontalAlignment(engine::TextHAlign::Center);
    return getPresenter()->initWithView(this);
}
