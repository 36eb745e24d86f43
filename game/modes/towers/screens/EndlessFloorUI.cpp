/*
 * Draws one tower floor as mission slots and reacts to touches on them. createFor() builds a panel
 * for a mode, then updateData() fills it from a floor record, or updateAllStatus() gives its slots
 * one common status. Both go slot by slot through updateMissionStatus(), which first resets the
 * slot and then hides what the status does not need. The flags m_bossPassed and m_hasNext, set by
 * these updates, decide what is drawn and whether onClickExp() starts a mission or asks for the
 * next floor.
 */
#include "game/modes/towers/screens/EndlessFloorUI.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/ImageView.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/ui/screens/UIManager.h"

#include <cstddef>

// The row is the mission count and the columns are slots A to D. Two missions use B and D, three
// use B, C and D. The extern declaration in the header gives this const table external linkage,
// which a namespace-level const would otherwise lack.
const int g_EndlessFloorLayout[5][4] = {
    {0, 0, 0, 0},
    {1, 0, 0, 0},
    {0, 1, 0, 1},
    {0, 1, 1, 1},
    {1, 1, 1, 1},
};

namespace {

const int kHeroSelection = 11;
const char* const kUnplayedImage = "endless/UI_endless_BG07.png";
const char* const kClosedImage = "endless/UI_endless_BG08.png";
const char* const kBigBossChestImage = "season/UI_endless_PIC018.png";

// A count outside the table shows no slot.
bool slotUsed(int missionCount, int slot)
{
    // The range test must stay in front, since it guards the row index.
    return missionCount >= 0 && missionCount <= 4 && g_EndlessFloorLayout[missionCount][slot] == 1;
}

engine::ui::Widget* child(engine::ui::Widget* parent, const char* name)
{
    return parent ? parent->getChildByName(name) : nullptr;
}

void show(engine::ui::Widget* widget, bool visible)
{
    if (widget) {
        widget->setVisible(visible);
    }
}

void loadImage(engine::ui::Widget* widget, const std::string& image)
{
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(widget)) {
        view->loadTexture(image);
    }
}

// The entry of a per-type list; the first for an unknown type.
const std::string& byType(const std::vector<std::string>& list, int type)
{
    // A negative type or one past the end falls back to entry 0, so the list itself must never be
    // empty. With three entries, type 2 gives the last one and type 3 the first.
    const bool known = type >= 0 && static_cast<std::size_t>(type) < list.size();
    return list[known ? type : 0];
}

} // namespace

EndlessFloorUI* EndlessFloorUI::create(int mode)
{
    return createFor<EndlessFloorUI>(mode);
}

EndlessFloorUI::EndlessFloorUI()
    : EndlessFloorUI("EndlessFloorUI")
{
}

EndlessFloorUI::EndlessFloorUI(const std::string& className)
    : WidgetControl(className)
{
}

bool EndlessFloorUI::initWithMode(int mode)
{
    // Mode and layout file must be set before init(), which reads both. getJsonName() is virtual
    // and is called here, not in the constructor, so that a derived panel's override takes effect.
    m_mode = mode;
    m_layoutFile = getJsonName(mode);
    return init();
}

bool EndlessFloorUI::init()
{
    Log::sharedLog()->logInfo(3, "EndlessFloorUI::init(%d)", m_mode);
    // An empty layout name, as for a mode without floors, fails here; createFor() then deletes the
    // panel and returns null.
    if (m_layoutFile.empty() || !WidgetControl::init() || !m_rootWidget) {
        return false;
    }
    for (int i = 0; i < getFloorCount(); ++i) {
        if (engine::ui::Widget* button = child(getSlot(i), "btn_exp")) {
            button->addTouchEventListener(this, toucheventselector(EndlessFloorUI::onClickExp));
        }
    }
    return true;
}

std::string EndlessFloorUI::getJsonName(int mode) const
{
    if (mode == kEndlessMode) {
        return "endless_main_floor.json";
    }
    if (mode == kSeasonMode) {
        return "season_main_floor.json";
    }
    return "";
}

engine::ui::Widget* EndlessFloorUI::getSlot(int index) const
{
    // Index 0 gives "A" and index 2 gives "C".
    return child(m_rootWidget, std::string(1, static_cast<char>('A' + index)).c_str());
}

void EndlessFloorUI::updateData(const EndlessFloorLocalData& floor, EndlessFloorIndex index)
{
    m_hasNext = getEndlessFloorUserData(m_mode)->getNextMissions() != 0;
    m_bossPassed = floor.isBossPassed(m_mode);
    const int count = static_cast<int>(floor.missions.size());
    // Counts missions separately from slots, because unused slots are passed over. With two
    // missions, A is hidden, B takes the first, C is hidden and D takes the second.
    std::size_t next = 0;
    for (int i = 0; i < getFloorCount(); ++i) {
        engine::ui::Widget* slot = getSlot(i);
        if (!slot) {
            continue;
        }
        if (!slotUsed(count, i) || next >= floor.missions.size()) {
            updateMissionStatus(slot, kEndlessMissionNone, index, kEndlessMissionNormal);
            continue;
        }
        const EndlessMissionLocalData& mission = floor.missions[next++];
        updateMissionStatus(slot, mission.status, index, floor.getMissionType(mission.missionId, m_mode));
        // onClickExp() reads the mission back from this user object, so a slot without one does
        // not react to touches.
        slot->setUserObject(engine::String::create(mission.missionId));
    }
}

void EndlessFloorUI::updateAllStatus(int missionCount, EndlessMissionStatus status, EndlessFloorIndex index)
{
    // Only the top panel looks up whether a floor follows; the others keep their last value, which
    // starts as true. When nothing follows, every slot of the top panel is hidden, whatever the
    // count.
    if (index == kEndlessFloorTop) {
        m_hasNext = getEndlessFloorUserData(m_mode)->getNextMissions() != 0;
    }
    for (int i = 0; i < getFloorCount(); ++i) {
        if (engine::ui::Widget* slot = getSlot(i)) {
            const bool shown = slotUsed(missionCount, i) && m_hasNext;
            updateMissionStatus(slot, shown ? status : kEndlessMissionNone, index, kEndlessMissionNormal);
        }
    }
}

// Slots are reused from one update to the next, so everything an earlier status may have hidden is
// switched on again. The show functions can then confine themselves to hiding parts.
void EndlessFloorUI::resetSlot(engine::ui::Widget* slot) const
{
    slot->setVisible(true);
    for (const char* part : {"img_no_exp", "img_exp_failed", "img_exp_succ", "img_boss_succ"}) {
        show(child(slot, part), true);
    }
    if (engine::ui::Widget* button = child(slot, "btn_exp")) {
        button->setVisible(true);
        button->setTouchEnabled(true);
    }
    for (const char* part : {"img_no_exp", "img_exp_succ", "img_boss_succ"}) {
        show(child(child(slot, part), "txt_des"), true);
    }
    // An earlier update may have left the closed picture here, so the unplayed one is loaded
    // again.
    loadImage(child(slot, "img_no_exp"), kUnplayedImage);
}

void EndlessFloorUI::updateMissionStatus(engine::ui::Widget* slot, int status, EndlessFloorIndex index,
                                         int type) const
{
    resetSlot(slot);
    if (status == kEndlessMissionNotPlayed) {
        showNotPlayed(slot);
    } else if (status == kEndlessMissionLost) {
        showLost(slot, type);
    } else if (status == kEndlessMissionWon) {
        showWon(slot, index, type);
    } else {
        // Covers kEndlessMissionNone and any status not listed above: the whole slot disappears.
        slot->setVisible(false);
        return;
    }
    // resetSlot() does not touch this text, so it is set on each update of a shown slot; the top
    // panel goes without it.
    show(child(child(slot, "img_no_exp"), "txt_des_tip"), index != kEndlessFloorTop);
}

void EndlessFloorUI::showNotPlayed(engine::ui::Widget* slot) const
{
    show(child(slot, "img_exp_failed"), false);
    show(child(slot, "img_exp_succ"), false);
    show(child(slot, "img_boss_succ"), false);
    // Once the boss is beaten, the floor's remaining missions can no longer be started, so the
    // button goes and the closed picture replaces the unplayed one.
    if (m_bossPassed) {
        show(child(slot, "btn_exp"), false);
        loadImage(child(slot, "img_no_exp"), kClosedImage);
        show(child(child(slot, "img_no_exp"), "txt_des"), false);
    }
}

// With the boss beaten a lost mission is closed like an unplayed one.
void EndlessFloorUI::showLost(engine::ui::Widget* slot, int type) const
{
    show(child(slot, "img_no_exp"), false);
    show(child(slot, "img_exp_succ"), false);
    show(child(slot, "img_boss_succ"), false);
    engine::ui::Widget* failed = child(slot, "img_exp_failed");
    if (m_bossPassed) {
        show(child(slot, "btn_exp"), false);
        show(child(failed, "txt_des"), false);
        loadImage(child(slot, "img_no_exp"), kClosedImage);
        return;
    }
    loadImage(child(failed, "img_status"), byType(g_listMissionTypeImage, type));
    // The big boss has a chest picture of its own and bypasses the per-type list.
    const std::string chest =
        type == kEndlessMissionBigBoss ? kBigBossChestImage : byType(g_listMissionchestImage, type);
    loadImage(child(failed, "img_chest"), chest);
}

// A won boss keeps its button, touching it goes to the next floor; at the top of the tower there is
// none to go to.
void EndlessFloorUI::showWon(engine::ui::Widget* slot, EndlessFloorIndex index, int type) const
{
    show(child(slot, "img_no_exp"), false);
    show(child(slot, "img_exp_failed"), false);
    if (isEndlessMissionBossType(type)) {
        show(child(slot, "img_exp_succ"), false);
        show(child(slot, "btn_exp"), m_hasNext);
        show(child(child(slot, "img_boss_succ"), "txt_des"), !m_bossPassed);
        return;
    }
    // An ordinary won mission loses its button, so it cannot be started again from here.
    show(child(slot, "img_boss_succ"), false);
    show(child(slot, "btn_exp"), false);
    show(child(child(slot, "img_exp_succ"), "txt_des"), !m_bossPassed && index != kEndlessFloorBottom);
}

void EndlessFloorUI::onClickExp(engine::Ref* sender, engine::ui::TouchEventType type)
{
    // Between the request for the next floor and a setMoving(false) from outside, further touches
    // are dropped.
    if (type != engine::ui::TOUCH_EVENT_ENDED || m_moving) {
        return;
    }
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The mission id hangs on the slot, so the button must be a direct child of it.
    engine::Node* slot = button ? button->getParent() : nullptr;
    auto* missionId = slot ? dynamic_cast<engine::String*>(slot->getUserObject()) : nullptr;
    if (!missionId) {
        return;
    }
    Log::sharedLog()->logInfo(3, "EndlessFloorUI::onClickExp(),mission:%s", missionId->getCString());
    engine::SimpleAudioEngine::getInstance()->playEffect("click.mp3", false);
    // After the boss is beaten a touch no longer starts the slot's mission, only the move to the
    // next floor, if there is one.
    if (m_bossPassed) {
        if (!m_hasNext) {
            return;
        }
        // Set before posting, so a second touch cannot ask for another floor.
        m_moving = true;
        engine::NotificationCenter::getInstance()->postNotification("EVENT_GOTO_NEXT_FLOOR", nullptr);
        return;
    }
    startMission(missionId->getString());
}

// The order matters: the mission is loaded from its id before its type is used for the line-up,
// and the hub holds all four values before the hero selection opens. The hub's mission type is the
// tower's mode, not mission->getType().
void EndlessFloorUI::startMission(const std::string& missionId) const
{
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(mission->getType());
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMissionType(m_mode);
    hub->setCurrentMission(missionId, -1);
    hub->setCurrentMissionData(mission);
    hub->setMissionSelectHeroData(lineUp);
    UIManager::shareManager()->showUIById(kHeroSelection, nullptr);
}
