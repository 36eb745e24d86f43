/*
 * Lets the player carry on with the open floor of a tower mode or go back to the city.
 * updateFloor() must run before a slot can start anything: it stores the mode, spreads the floor's
 * missions over the slot widgets and hangs each mission's id on its slot. The next button then
 * opens the list, and a touch on a slot's button reads that id back, hands the mission to
 * DataManager and switches the game status. While the list is open the two outer buttons are
 * disabled.
 */
#include "game/modes/towers/screens/EndlessNextMission.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/String.h"
#include "game/common/EnumGameSceneStatus.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/VZMissionData.h"
#include "game/host/AppHooks.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/screens/EndlessFloorUI.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstddef>

using arenaui::pressed;

namespace {

// Slots in the layout, named "A" to "D" by getSlot().
const int kSlots = 4;

} // namespace

EndlessNextMission* EndlessNextMission::create()
{
    return engine::createWithInit<EndlessNextMission>();
}

EndlessNextMission::EndlessNextMission()
    : WidgetLayer("EndlessNextMission")
{
    m_layoutFile = "endless_next_mission.json";
    m_modal = true;
}

// Fails without the root widget or the mission list, because the other methods use m_missions
// unchecked.
bool EndlessNextMission::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    m_missions = m_rootWidget->getChildByName("lay_missions");
    if (!m_missions) {
        Log::sharedLog()->logInfo(3, "EndlessNextMission::init() - no mission list");
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_back", true, this,
                                          toucheventselector(EndlessNextMission::onBack));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_next", true, this,
                                          toucheventselector(EndlessNextMission::onNext));
    WidgetUtils::btnAddTouchEventListener(m_missions, "btn_close", true, this,
                                          toucheventselector(EndlessNextMission::onCloseList));
    // Both buttons of a slot share one handler, which finds the mission through the button's
    // parent; showSlot() decides later which of the two is visible.
    for (int i = 0; i < kSlots; ++i) {
        for (const char* name : {"btn_exp_failed", "btn_no_exp"}) {
            WidgetUtils::btnAddTouchEventListener(getSlot(i), name, true, this,
                                                  toucheventselector(EndlessNextMission::onClickExp));
        }
    }
    setListOpen(false);
    return true;
}

engine::Array* EndlessNextMission::listAlignTop()
{
    return widgetNames({"btn_back", "txt_back_tip", "btn_next", "txt_next_tip"});
}

engine::Array* EndlessNextMission::listAlignRight()
{
    return widgetNames({"btn_back", "txt_back_tip", "btn_next", "txt_next_tip"});
}

engine::ui::Widget* EndlessNextMission::getSlot(int index) const
{
    // Index 0 gives "A" and index 3 gives "D". Usable only after init() has found the list.
    return m_missions->getChildByName(std::string(1, static_cast<char>('A' + index)));
}

// The outer buttons and the list exclude each other, so back and next cannot be pressed behind an
// open list.
void EndlessNextMission::setListOpen(bool open)
{
    for (const char* name : {"btn_back", "btn_next"}) {
        setWidgetButtonEnable(m_rootWidget, name, !open);
    }
    m_missions->setVisible(open);
    m_missions->setTouchEnabled(open);
    setWidgetButtonVisible(m_missions, "btn_close", open);
}

void EndlessNextMission::updateFloor(int mode)
{
    // Stored ahead of the lookup, so onBack() and onClickExp() use this mode even when it has no
    // floor data and the slots stay as they were.
    m_mode = mode;
    Log::sharedLog()->logInfo(3, "EndlessNextMission::updateFloor(%d)", mode);
    EndlessFloorUserData* store = getEndlessFloorUserData(mode);
    if (!store) {
        return;
    }
    const EndlessFloorLocalData floor = store->getData();
    // Floors count from 0 in the store and from 1 on screen: a stored 11 is shown as 12.
    arenaui::setText(m_missions, "txt_floor", std::to_string(floor.floor + 1));
    const int count = static_cast<int>(floor.missions.size());
    std::size_t next = 0;
    for (int i = 0; i < kSlots; ++i) {
        engine::ui::Widget* slot = getSlot(i);
        if (!slot) {
            continue;
        }
        // The row for this mission count marks the slots in use. Testing count first keeps the row
        // index at 4 or below. next moves on only for a used slot, so if a row marked just slots 1
        // and 3, they would take missions 0 and 1.
        const bool used = count <= 4 && g_EndlessFloorLayout[count][i] == 1 && next < floor.missions.size();
        if (!used) {
            showSlot(slot, kEndlessMissionNone, kEndlessMissionNormal);
            continue;
        }
        const EndlessMissionLocalData& mission = floor.missions[next++];
        showSlot(slot, mission.status, floor.getMissionType(mission.missionId, mode));
        // Only used slots get an id; onClickExp() has nothing else to tell it which mission was
        // touched.
        slot->setUserObject(engine::String::create(mission.missionId));
    }
}

void EndlessNextMission::showSlot(engine::ui::Widget* slot, int status, int missionType)
{
    slot->setVisible(status != kEndlessMissionNone);
    setWidgetButtonVisible(slot, "btn_no_exp", status == kEndlessMissionNotPlayed);
    setWidgetButtonVisible(slot, "btn_exp_failed", status == kEndlessMissionLost);
    // An empty slot is hidden as a whole, so its pictures and tip need no update.
    if (status == kEndlessMissionNone) {
        return;
    }
    setWidgetChildVisible(slot, "img_exp_succ", status == kEndlessMissionWon);
    setWidgetChildVisible(slot, "img_exp_failed", status == kEndlessMissionLost);
    if (status == kEndlessMissionLost) {
        // A type outside the image list falls back to picture 0 instead of reading past its end;
        // with three images, types -1 and 3 would both use entry 0.
        const bool known = missionType >= 0 && static_cast<std::size_t>(missionType) < g_listMissionTypeImage.size();
        setWidgetChildImage(slot, "img_exp_failed", g_listMissionTypeImage[known ? missionType : 0]);
    }
    setWidgetChildVisible(slot, "txt_des_exp_tip", status != kEndlessMissionWon);
}

void EndlessNextMission::onNext(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        setListOpen(true);
    }
}

void EndlessNextMission::onCloseList(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        setListOpen(false);
    }
}

void EndlessNextMission::onClickExp(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The parent is needed because the id sits on the slot, not on the button.
    if (!pressed(type, "click.mp3") || !button || !button->getParent()) {
        return;
    }
    auto* slot = dynamic_cast<engine::ui::Widget*>(button->getParent());
    auto* id = slot ? dynamic_cast<engine::String*>(slot->getUserObject()) : nullptr;
    const EndlessTable* table = getEndlessTable(m_mode);
    if (!id || !table) {
        return;
    }
    const std::string missionId = id->getString();
    Log::sharedLog()->logInfo(3, "EndlessNextMission::onClickExp(),mission:%s", missionId.c_str());
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    // Mode, id and mission data are all set before the status changes below, so whatever the new
    // status starts finds the chosen mission.
    DataManager* data = DataManager::shareDataManager();
    data->setCurrentMissionType(m_mode);
    data->setCurrentMission(missionId, -1);
    data->setCurrentMissionData(mission);
    UIManager::shareManager()->removeUIByID(kUiId);
    AppHooks::shared().setGameStatus(static_cast<EnumGameSceneStatus>(table->nextFloorStatus));
}

void EndlessNextMission::onBack(engine::Ref*, engine::ui::TouchEventType type)
{
    const EndlessTable* table = getEndlessTable(m_mode);
    if (!pressed(type, "close.mp3") || !table) {
        return;
    }
    // This screen goes first, then the mode's main screen is pushed, and the city status comes
    // last. If that screen cannot be created, the city is still entered.
    UIManager* ui = UIManager::shareManager();
    ui->removeUIByID(kUiId);
    if (UIObject* main = ui->createUi(table->mainUiId, nullptr)) {
        ui->pushUi(main);
    }
    AppHooks::shared().setGameStatus(kGameSceneStatusCity);
}
