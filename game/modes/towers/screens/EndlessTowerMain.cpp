/*
 * Draws a tower run as a scrolling stack of floors and passes the player's choices to the run's
 * stores. Each floor is a background image in lay_bg paired with a panel in a separate floor
 * layer; both are found by names derived from a position index, not by kept pointers. Going up
 * first opens the next floor in the store, then moves both layers together, and finally drops the
 * lowest floor and renames the others one position down. Notifications for line-up, next floor and
 * inspire are heard only between onEnter and onExit.
 */
#include "game/modes/towers/screens/EndlessTowerMain.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/screens/EndlessChestUI.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/screens/EndlessFloorUI.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/screens/EndlessHeroRemainsUI.h"
#include "game/modes/towers/screens/EndlessInspireView.h"
#include "game/modes/towers/screens/EndlessRankSmallUI.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/modes/towers/records/TowerInspireData.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cmath>

using arenaui::pressed;

namespace {

// The floor layer stays below the side panels, so floors scrolling past do not cover them.
const int kFloorLayerZ = 2;
const int kSidePanelZ = 3;
const int kHeroSlots = 3;
const float kPanelMarginRight = 30;
const float kPanelDrop = 146;

// The name is the panel's position in the stack, not its floor id; endScroll() changes it as the
// panel moves down.
std::string panelName(int index)
{
    return std::to_string(index);
}

// A missing widget, or one that is not an image view, is left alone.
void loadImage(engine::ui::Widget* widget, const std::string& image)
{
    if (auto* view = dynamic_cast<engine::ui::ImageView*>(widget)) {
        view->loadTexture(image);
    }
}

} // namespace

EndlessTowerMain* EndlessTowerMain::create()
{
    return engine::createWithInit<EndlessTowerMain>();
}

EndlessTowerMain::EndlessTowerMain()
    : EndlessTowerMain("EndlessTowerMain", kEndlessMode, "endless_main.json")
{
}

// Derived screens come through here with their own mode and layout. The mode picks the stores and
// the table in init(), so it must be set before that call.
EndlessTowerMain::EndlessTowerMain(const std::string& uiName, int mode, const std::string& layoutFile)
    : WidgetLayer(uiName)
    , m_mode(mode)
{
    m_layoutFile = layoutFile;
    VZLeakUtils::share()->addClass(uiName);
}

// Balances the addClass() of the constructor.
EndlessTowerMain::~EndlessTowerMain()
{
    VZLeakUtils::share()->removeClass(m_uiName);
}

bool EndlessTowerMain::init()
{
    Log::sharedLog()->logInfo(3, "%s::init() - MissionType:%d", m_uiName.c_str(), m_mode);
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(EndlessTowerMain::onClickClose));
    m_floorStore = getEndlessFloorUserData(m_mode);
    m_floorList = getEndlessFloorData(m_mode);
    m_table = getEndlessTable(m_mode);
    // The other methods use these three pointers without checking them, so a mode that lacks one
    // of them must not get a screen.
    if (!m_floorStore || !m_floorList || !m_table) {
        Log::sharedLog()->logInfo(1, "%s: no tower data of mode %d", m_uiName.c_str(), m_mode);
        return false;
    }
    if (m_mode == kEndlessMode) {
        WidgetUtils::btnAddTouchEventListener(leftPart(), "btn_guwu", true, this,
                                              toucheventselector(EndlessTowerMain::onInspire));
    }
    addFloorLayer();
    addSidePanels();
    return true;
}

void EndlessTowerMain::addFloorLayer()
{
    engine::ui::Layout* layer = engine::ui::Layout::create();
    layer->setName("lay_floor");
    layer->setSize(m_rootWidget->getSize());
    m_rootWidget->addChild(layer, kFloorLayerZ);
    m_floorLayer = layer;
}

// The rank panel takes the top left corner and the remaining heroes stand right beside it. If the
// rank panel cannot be made, rankWidth stays 0 and the heroes move to the left edge. The chest
// bag, in the bottom right corner, belongs to the endless mode alone.
void EndlessTowerMain::addSidePanels()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    float rankWidth = 0;
    m_rankPanel = EndlessRankSmallUI::create(m_mode);
    if (m_rankPanel) {
        const engine::Size size = m_rankPanel->getContentSize();
        m_rankPanel->setPosition(engine::Point(0, window.height - size.height));
        addChild(m_rankPanel, kSidePanelZ);
        rankWidth = size.width;
    }
    m_heroRemains = EndlessHeroRemainsUI::create();
    if (m_heroRemains) {
        m_heroRemains->setPosition(engine::Point(rankWidth, window.height - m_heroRemains->getSize().height));
        m_rootWidget->addChild(m_heroRemains, kSidePanelZ);
        m_heroRemains->updateHero(m_mode);
    }
    if (m_mode != kEndlessMode) {
        return;
    }
    m_chestPanel = EndlessChestUI::create();
    if (m_chestPanel) {
        m_chestPanel->setPosition(engine::Point(window.width - m_chestPanel->getContentSize().width, 0));
        addChild(m_chestPanel, kSidePanelZ);
    }
}

void EndlessTowerMain::onEnter()
{
    WidgetLayer::onEnter();
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_reset", true, this,
                                          toucheventselector(EndlessTowerMain::onReset));
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(EndlessTowerMain::onSelectHero), "EVENT_SELECT_HERO", nullptr);
    centre->addObserver(this, callfuncO_selector(EndlessTowerMain::onGotoNextFloor), "EVENT_GOTO_NEXT_FLOOR",
                        nullptr);
    centre->addObserver(this, callfuncO_selector(EndlessTowerMain::onInspireSuccess), "EVENT_INSPIRE_SUCCESSED",
                        nullptr);
    updateHero();
    // The bottom comes first because in a new run it opens the first floor, and the middle and the
    // top then read that record.
    updateFloor(kEndlessFloorBottom);
    updateFloor(kEndlessFloorMiddle);
    updateFloor(kEndlessFloorTop);
    if (m_mode == kEndlessMode) {
        showInspire();
    }
    updateResetButton();
}

// Drops every observer that onEnter() added, so that entering again does not register them twice.
void EndlessTowerMain::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

engine::Array* EndlessTowerMain::listScaleX()
{
    return widgetNames({"----------------", "lay_bg", "lay_master"});
}

engine::Array* EndlessTowerMain::listAlignLeft()
{
    return widgetNames({"lay_left", "lay_bg", "lay_master"});
}

engine::Array* EndlessTowerMain::listAlignRight()
{
    return widgetNames({"btn_close", "lay_floor"});
}

engine::Array* EndlessTowerMain::listAlignBottom()
{
    return widgetNames({"lay_left"});
}

engine::Array* EndlessTowerMain::listAlignTop()
{
    return widgetNames({"btn_close"});
}

engine::ui::Widget* EndlessTowerMain::leftPart() const
{
    return m_rootWidget->getChildByName("lay_left");
}

// Slots count from 1, so number 1 is the widget hero_1.
engine::ui::Widget* EndlessTowerMain::heroSlot(int number) const
{
    engine::ui::Widget* left = leftPart();
    return left ? left->getChildByName("hero_" + std::to_string(number)) : nullptr;
}

// Finds whichever image bears the name now: after a scroll the same index gives another widget, so
// a pointer must not be kept across one. A result that is not null also proves that lay_bg exists,
// which startScroll() and endScroll() rely on.
engine::ui::Widget* EndlessTowerMain::floorImage(int index) const
{
    engine::ui::Widget* background = m_rootWidget->getChildByName("lay_bg");
    const std::string& name = g_EndlessFloorWidgetName[static_cast<size_t>(index)];
    return background ? background->getChildByName(name) : nullptr;
}

EndlessFloorUI* EndlessTowerMain::getFloorPanel(int index) const
{
    return dynamic_cast<EndlessFloorUI*>(m_floorLayer->getChildByName(panelName(index)));
}

void EndlessTowerMain::setFloorNumber(int number)
{
    setWidgetChildText(leftPart(), "txt_floor_num", number, false);
}

// Refreshes one position from the store, making its panel if needed. Around the open floor N the
// bottom shows N - 1 and the top N + 1. The bottom and top panels get only a mission count and one
// status for all missions, while the middle gets the full record.
void EndlessTowerMain::updateFloor(int index)
{
    engine::ui::Widget* image = floorImage(index);
    if (!image) {
        return;
    }
    const EndlessFloorLocalData before = m_floorStore->getData();
    if (index == kEndlessFloorBottom) {
        // No missions on a last floor means there is nothing below the open one: the bottom gets
        // the ground image and no panel. An empty mission list also means that the run has not
        // begun, so its first floor is opened here.
        if (m_floorStore->getLastMissions() == 0) {
            loadImage(image, m_table->floorBackground);
            setFloorNumber(1);
            if (before.missions.empty()) {
                openNewFloor();
            }
            return;
        }
        loadImage(image, m_table->floorBackgroundNext);
        // Floor ids start at 0 and the player's count at 1, so the open floor 4 is shown as 5.
        setFloorNumber(before.floor + 1);
    }
    const EndlessFloorLocalData record = m_floorStore->getData();
    const float y = image->getPositionY();
    if (index == kEndlessFloorBottom) {
        if (EndlessFloorUI* panel = getMissionFloor(m_mode, index, record.floor - 1, y)) {
            panel->updateAllStatus(m_floorStore->getLastMissions(), kEndlessMissionWon, kEndlessFloorBottom);
        }
    } else if (index == kEndlessFloorTop) {
        if (EndlessFloorUI* panel = getMissionFloor(m_mode, index, record.floor + 1, y)) {
            panel->updateAllStatus(m_floorStore->getNextMissions(), kEndlessMissionNotPlayed, kEndlessFloorTop);
        }
    } else if (EndlessFloorUI* panel = getMissionFloor(m_mode, index, record.floor, y)) {
        panel->updateData(record, kEndlessFloorMiddle);
    }
}

// An existing panel is returned as it is, with floorId and y ignored; this lets a renamed panel
// live on after a scroll. The caller must therefore fill in the data itself.
EndlessFloorUI* EndlessTowerMain::getMissionFloor(int mode, int index, int floorId, float y)
{
    if (EndlessFloorUI* panel = getFloorPanel(index)) {
        return panel;
    }
    EndlessFloorUI* panel = createMissionFloor(mode, index, floorId);
    if (!panel) {
        return nullptr;
    }
    // The panel keeps 30 from the right edge and hangs 146 below its image's position: with a root
    // 960 wide, a panel 400 wide and y at 500, it goes to (530, 354). The image's y can be used in
    // the other layer because both layers scroll by the same distance.
    panel->setPosition(
        engine::Point(m_rootWidget->getSize().width - panel->getSize().width - kPanelMarginRight, y - kPanelDrop));
    panel->setName(panelName(index));
    m_floorLayer->addChild(panel);
    return panel;
}

EndlessFloorUI* EndlessTowerMain::createMissionFloor(int mode, int, int)
{
    return EndlessFloorUI::create(mode);
}

// Writes the next floor to the store and updates the number, but moves nothing on screen. It gives
// -1 when the list has no such floor, when the mission count is 0 or when the store refuses to
// open it; the number then stays as it was.
int EndlessTowerMain::openNewFloor()
{
    const EndlessFloorLocalData record = m_floorStore->getData();
    // An empty mission list stands for a run without an open floor, which starts at id 0; with
    // floor 4 open the next id is 5.
    const int floorId = record.missions.empty() ? 0 : record.floor + 1;
    NewEndlessFloorData* floor = m_floorList->getFloor(floorId);
    if (!floor) {
        Log::sharedLog()->logInfo(3, "%s: no floor %d, the top of the tower", m_uiName.c_str(), floorId);
        return -1;
    }
    // The top panel has already shown this count as a preview, so the floor opens with the same
    // number of missions. Only when the store holds none does the floor's own count apply.
    int count = m_floorStore->getNextMissions();
    if (count == 0) {
        count = floor->getMissionCount();
    }
    if (count == 0 || !m_floorStore->openFloor(floor, floor->getMissionList(count, false))) {
        return -1;
    }
    setFloorNumber(floor->getFloorID() + 1);
    return floor->getFloorID();
}

// With no floor to open the panel that asked would keep its moving flag and take no more
// touches; it is released instead and nothing else happens.
void EndlessTowerMain::onGotoNextFloor(engine::Ref*)
{
    const int floorId = openNewFloor();
    if (floorId >= 0) {
        moveFloorAction(floorId);
        return;
    }
    if (EndlessFloorUI* middle = getFloorPanel(kEndlessFloorMiddle)) {
        middle->setMoving(false);
    }
}

// The floor id is not used here; the scroll relies on the store, where the new floor must already
// be open. Without lay_bg there is no scroll.
void EndlessTowerMain::moveFloorAction(int)
{
    engine::ui::Widget* background = m_rootWidget->getChildByName("lay_bg");
    if (!background) {
        return;
    }
    const float distance = m_table->floorMoveDistance;
    // The time follows from the table: a distance of 600 at a speed of 1200 takes 0.5 seconds.
    // Both layers get the same time and delta, which keeps the panels level with their images.
    const float seconds = std::fabs(distance) / m_table->floorMoveSpeed;
    const engine::Point delta(0, -distance);
    background->runAction(engine::Sequence::create({engine::CallFunc::create([this] { startScroll(); }),
                                                    engine::MoveBy::create(seconds, delta),
                                                    engine::CallFunc::create([this] { endScroll(); })}));
    m_floorLayer->runAction(engine::MoveBy::create(seconds, delta));
}

// Adds a fourth floor above the top one before the move, so that the scroll does not uncover an
// empty space.
void EndlessTowerMain::startScroll()
{
    engine::ui::Widget* background = m_rootWidget->getChildByName("lay_bg");
    engine::ui::Widget* top = floorImage(kEndlessFloorTop);
    if (!top) {
        return;
    }
    engine::ui::ImageView* temp = engine::ui::ImageView::create();
    temp->loadTexture(m_table->floorBackgroundNext);
    temp->setName(g_EndlessFloorWidgetName[kEndlessFloorTemp]);
    // The temporary image sits one scroll distance above the top one, so when the move ends it
    // stands where the top image stood.
    temp->setPosition(top->getPosition() + engine::Point(0, m_table->floorMoveDistance));
    background->addChild(temp, top->getZOrder());
    const EndlessFloorLocalData record = m_floorStore->getData();
    // The store is already one floor ahead of the picture. After floor 4 is won the record says 5,
    // which the top panel still previews, so the temporary panel previews 6.
    if (EndlessFloorUI* panel = getMissionFloor(m_mode, kEndlessFloorTemp, record.floor + 1, temp->getPositionY())) {
        panel->updateAllStatus(m_floorStore->getNextMissions(), kEndlessMissionNotPlayed, kEndlessFloorTop);
    }
    setPanelsMoving(true);
}

// Turns the four floors back into three. With floor 5 newly open, the panel of 3 goes, and those
// of 4, 5 and 6 become bottom, middle and top, matching what updateFloor() expects around the
// record.
void EndlessTowerMain::endScroll()
{
    engine::ui::Widget* background = m_rootWidget->getChildByName("lay_bg");
    if (engine::ui::Widget* bottom = floorImage(kEndlessFloorBottom)) {
        background->removeChild(bottom, true);
    }
    // The bottom has no panel while the run's first floor is open, so its image and its panel are
    // removed separately.
    if (EndlessFloorUI* panel = getFloorPanel(kEndlessFloorBottom)) {
        m_floorLayer->removeChild(panel, true);
    }
    // Going upwards matters: each name has been freed, by the removal or by the step before, when
    // the next floor takes it. In the other order two children would share a name and the lookup
    // could find the wrong one.
    for (int index = kEndlessFloorMiddle; index <= kEndlessFloorTemp; ++index) {
        if (engine::ui::Widget* image = floorImage(index)) {
            image->setName(g_EndlessFloorWidgetName[static_cast<size_t>(index - 1)]);
        }
        if (EndlessFloorUI* panel = getFloorPanel(index)) {
            panel->setName(panelName(index - 1));
        }
    }
    // Comes after the renaming, so the indices now cover the panels that were marked in
    // startScroll() and have stayed.
    setPanelsMoving(false);
    // The panels are reused under their new names, and this fills them from the store; the new
    // middle turns from a preview into the open floor.
    updateFloor(kEndlessFloorBottom);
    updateFloor(kEndlessFloorMiddle);
    updateFloor(kEndlessFloorTop);
}

void EndlessTowerMain::setPanelsMoving(bool moving)
{
    for (int index = kEndlessFloorBottom; index <= kEndlessFloorTop; ++index) {
        if (EndlessFloorUI* panel = getFloorPanel(index)) {
            panel->setMoving(moving);
        }
    }
}

// Fills the slots in line-up order and passes the rest to attachEmptyHero(); heroes after the
// third are not shown. Derived screens change the look of a slot through the two attach methods.
void EndlessTowerMain::updateHero()
{
    EndlessRoleUserData* roles = getEndlessRoleUserData(m_mode);
    const std::vector<std::string> heroes = roles ? roles->getBattleHero(true) : std::vector<std::string>();
    for (int number = 1; number <= kHeroSlots; ++number) {
        engine::ui::Widget* slot = heroSlot(number);
        if (!slot) {
            continue;
        }
        // Without a role store the list is empty, so this test also keeps roles from being used
        // when it is null.
        if (static_cast<size_t>(number) <= heroes.size()) {
            attachHero(slot, roles->getHero(heroes[static_cast<size_t>(number - 1)]));
        } else {
            attachEmptyHero(slot);
        }
    }
}

// Slots are reused, so each part is set both for the living and for the dead; otherwise a slot
// would keep the look of its former hero.
void EndlessTowerMain::attachHero(engine::ui::Widget* slot, const EndlessHeroLocalData& hero)
{
    slot->setVisible(true);
    const bool alive = hero.lifeStatus == kEndlessHeroAlive;
    setWidgetChildImage(slot, "img_hero", "hero_res/" + hero.heroId + (alive ? "__c.png" : "__a.png"));
    if (alive) {
        // The bar ends at 100, so a life of 130 shows as a full bar. A dead hero's bar is hidden
        // below and needs no value.
        setWidgetBarPercent(slot, "bar_hp", std::min(hero.hp, 100));
    }
    setWidgetChildVisible(slot, "bar_hp", alive);
    setWidgetChildVisible(slot, "img_bar_hp", alive);
    setWidgetChildVisible(slot, "img_status", !alive);
    setWidgetChildVisible(slot, "txt_info", false);
}

void EndlessTowerMain::attachEmptyHero(engine::ui::Widget* slot)
{
    slot->setVisible(false);
}

// The notification only says that a choice was made; the heroes are read from the shared
// selection, and entries that are not strings are skipped. With no selection an empty line-up is
// stored.
void EndlessTowerMain::onSelectHero(engine::Ref*)
{
    MissionSelectHeroData* selection = DataManager::shareDataManager()->getMissionSelectHeroData();
    engine::Dictionary* picked = selection ? selection->getDicHeros() : nullptr;
    std::vector<std::string> heroIds;
    if (picked) {
        for (const engine::Dictionary::Element& entry : *picked) {
            if (auto* id = dynamic_cast<engine::String*>(entry.getObject())) {
                heroIds.push_back(id->getString());
            }
        }
    }
    if (EndlessRoleUserData* roles = getEndlessRoleUserData(m_mode)) {
        roles->setBattleHero(heroIds);
    }
    // Must follow setBattleHero(), since the slots and the remaining heroes are read from the
    // store again.
    updateHero();
    if (m_heroRemains) {
        m_heroRemains->updateHero(m_mode);
    }
}

void EndlessTowerMain::onInspireSuccess(engine::Ref*)
{
    showInspire();
}

// Below level 1 the text is blanked. If no inspire record can be made for the level, the former
// text stays.
void EndlessTowerMain::showInspire()
{
    const int level = m_floorStore->getInspireLevel();
    if (level < 1) {
        setWidgetChildText(leftPart(), "txt_guwu_pro", "  ", false);
    } else if (TowerInspireData* inspire = TowerInspireData::create(level)) {
        setWidgetChildText(leftPart(), "txt_guwu_pro", inspire->getPercentString(), false);
    }
    updateHero();
}

void EndlessTowerMain::onInspire(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        UIObject* ui = UIManager::shareManager()->showUIById(EndlessInspireView::kUiId, nullptr);
        if (EndlessInspireView* inspire = screenOf<EndlessInspireView>(ui)) {
            inspire->updateUI(m_floorStore->getInspireLevel());
        }
    }
}

// Only asks the question and changes no data; the reset itself is done in onClickBtn(). Without a
// network connection the question is not asked.
void EndlessTowerMain::onReset(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "close.mp3")) {
        return;
    }
    if (!InterfaceManager::isNetConnect()) {
        Toast::showToast(VZLanguage::share()->getString("网络未连接").c_str());
        return;
    }
    engine::Dictionary* question = engine::Dictionary::create();
    setMsgTitle(question, "重置", true);
    setMsgDetail(question, VZLanguage::share()->getString("重置无尽地牢层数"), false);
    setBtnIndex(question, true, true, true, false);
    // The action id comes back with the answer, and onClickBtn() uses it to tell this question
    // from others.
    setBtnDelegate(question, this, kResetAction);
    UIManager::shareManager()->showUIById(MessageBox2::kUiId, question);
}

bool EndlessTowerMain::onClickBtn(MSG_BTN_INDEX button, int actionId)
{
    if (button != MSG_BTN_4 || actionId != kResetAction) {
        return true;
    }
    // The play count is closed first, then heroes and floors are cleared, and the screen goes
    // last, once the stores are empty. A mode without number keys or a role store skips that step
    // and still resets its floors.
    if (const EndlessGameNumberKey* keys = getEndlessGameNumberKey(m_mode)) {
        finishEndlessGameNumber(keys->playKey);
    }
    if (EndlessRoleUserData* roles = getEndlessRoleUserData(m_mode)) {
        roles->resetAll();
    }
    m_floorStore->resetAll();
    UIManager::shareManager()->removeUIByID(m_table->mainUiId);
    return true;
}

void EndlessTowerMain::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(uiId());
    }
}

void EndlessTowerMain::updateResetButton()
{
    const EndlessFloorLocalData record = m_floorStore->getData();
    // Offered only when there is progress to give up: floor 0 with no mission started hides the
    // button, while floor 0 with one started, or any floor from 1 on, shows it.
    const bool shown = record.floor >= 1 || (record.floor == 0 && record.isMossionStarted());
    WidgetUtils::setButtonVisible(m_rootWidget, "btn_reset", shown);
}
