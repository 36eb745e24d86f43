/*
 * Drives an entry screen from two stored counters, one for runs left and one for purchases left.
 * onEnter asks the host for the run counter; the answer arrives as a notification, after which the
 * stored value is read and the buttons switch between fighting and buying. Pressing fight starts a
 * run or opens the purchase popup. The constructor looks up the table and the counter keys by
 * mode, and init() fails without them, so the other methods use both pointers untested.
 */
#include "game/modes/towers/screens/TowerEnterScreen.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/screens/EndlessBuyGameCountView.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/screens/EndlessRankSmallUI.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/screens/TowerHelp.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

// The name must match the posted notification letter for letter, odd spelling included.
const char* const kTimeOut = "EVENT_NETWORK_CONNNECT_TINE_OUT";
const char* const kCounterBack = "INT_QUERY_EVENT_BACK";
const char* const kNoMoreBuys = "购买已达上限,今日无法购买";
void showNoMoreBuys()
{
    Toast::showToast(VZLanguage::share()->getString(kNoMoreBuys).c_str());
}

} // namespace

TowerEnterScreen::TowerEnterScreen(const std::string& uiName, const std::string& layoutFile, int mode)
    : WidgetLayer(uiName)
    , m_table(getEndlessTable(mode))
    , m_keys(getEndlessGameNumberKey(mode))
    , m_mode(mode)
{
    m_layoutFile = layoutFile;
}

TowerEnterScreen::~TowerEnterScreen()
{
    // This also covers observers added by derived screens; the centre would otherwise keep calling
    // a destroyed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool TowerEnterScreen::init()
{
    // The lookups are tested before the layout is loaded, so a mode without a table or keys fails
    // early.
    if (!m_table || !m_keys || !WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(TowerEnterScreen::onClickClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_fight", true, this,
                                          toucheventselector(TowerEnterScreen::onClickFight));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_add", true, this,
                                          toucheventselector(TowerEnterScreen::onClickAdd));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_help", true, this,
                                          toucheventselector(TowerEnterScreen::onClickHelp));
    m_rankPanel = EndlessRankSmallUI::create(m_mode);
    if (m_rankPanel) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // The panel starts one panel height below the top edge: a window 640 high and a panel 140
        // high give y = 500.
        m_rankPanel->setPosition(0, window.height - m_rankPanel->getContentSize().height);
        addChild(m_rankPanel, 1);
    }
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(TowerEnterScreen::onNetworkConnectEvent), kTimeOut, nullptr);
    centre->addObserver(this, callfuncO_selector(TowerEnterScreen::queryPlayNumCallBack), kCounterBack, nullptr);
    return true;
}

void TowerEnterScreen::onEnter()
{
    // Passing this lets onNetworkConnectEvent tell this screen's own time-out from another's.
    InterfaceManager::qureyEvent(m_keys->playKey, true, this);
    WidgetLayer::onEnter();
}

engine::Array* TowerEnterScreen::listScaleX()
{
    return widgetNames({"img_bg", "img_black"});
}

engine::Array* TowerEnterScreen::listAlignLeft()
{
    return widgetNames({"img_tip", "txt_tower_tip"});
}

// The tip picture and its text are in both the left and the bottom list, which ties them to the
// lower left corner.
engine::Array* TowerEnterScreen::listAlignBottom()
{
    return widgetNames({"img_tip", "txt_tower_tip"});
}

engine::Array* TowerEnterScreen::listAlignRight()
{
    return widgetNames({"btn_close"});
}

engine::Array* TowerEnterScreen::listAlignTop()
{
    return widgetNames({"btn_close"});
}

int TowerEnterScreen::runsLeft() const
{
    return storedEndlessGameNumber(m_keys->playKey);
}

void TowerEnterScreen::queryPlayNumCallBack(engine::Ref* object)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer) {
        return;
    }
    // The answer names the counter it is about. A purchase counter matters only while no run is
    // left, since the buy button is hidden otherwise.
    const std::string event = answer->valueForKey("event")->getString();
    if (event == m_keys->playKey) {
        onPlayCounter();
        showRunsLeft();
    } else if (event == m_keys->buyKey && runsLeft() <= 0) {
        showPurchase();
        if (storedEndlessGameNumber(m_keys->buyKey) <= 0) {
            showNoMoreBuys();
        }
    }
}

void TowerEnterScreen::showRunsLeft()
{
    const int runs = runsLeft();
    if (runs <= 0) {
        // A literal zero is shown, so a negative counter does not reach the label.
        arenaui::setText(m_rootWidget, "txt_num", "0");
        showPurchase();
        return;
    }
    arenaui::setText(m_rootWidget, "txt_num", std::to_string(runs));
    setShownAndEnabled(m_rootWidget->seekWidgetByName("btn_add"), false);
    bindFight(true);
}

void TowerEnterScreen::showPurchase()
{
    setShownAndEnabled(m_rootWidget->seekWidgetByName("btn_add"), true);
    bindFight(false);
}

// The fight button stays in use in both states; just its handler changes, so with no runs left it
// acts like the add button.
void TowerEnterScreen::bindFight(bool canFight)
{
    if (engine::ui::Widget* fight = m_rootWidget->seekWidgetByName("btn_fight")) {
        fight->addTouchEventListener(this, canFight ? toucheventselector(TowerEnterScreen::onClickFight)
                                                    : toucheventselector(TowerEnterScreen::onClickAdd));
    }
}

void TowerEnterScreen::onClickFight(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!arenaui::pressed(type, "click.mp3")) {
        return;
    }
    // The counter is tested again on the press, because init() binds this handler before the host
    // has answered.
    if (runsLeft() > 0) {
        startRun();
    } else {
        openPurchase();
    }
}

void TowerEnterScreen::startRun()
{
    DataManager* data = DataManager::shareDataManager();
    data->setCurrentMissionType(m_mode);
    close();
    closeBelow();
    Log::sharedLog()->logInfo(3, "%s::onClickFight() - MissionType:%d", m_uiName.c_str(), data->getCurrentMissionType());
    UIManager::shareManager()->showUIById(m_table->mainUiId, nullptr);
}

void TowerEnterScreen::onClickAdd(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "click.mp3")) {
        openPurchase();
    }
}

void TowerEnterScreen::openPurchase()
{
    const int buysLeft = readEndlessGameNumber(m_keys->buyKey);
    if (buysLeft <= 0) {
        showNoMoreBuys();
        return;
    }
    // The purchases already made pick the price: with a maximum of 5 and 3 left, the lookup gets
    // 2, and for the first purchase it gets 0.
    const int price = getEndlessTowerBuyNumber(getEndlessTowerBuyMax(m_mode) - buysLeft, m_mode);
    UIObject* ui = UIManager::shareManager()->showUIById(EndlessBuyGameCountView::kUiId, nullptr);
    // The popup is filled after it is shown, and only if the object returned really holds the
    // purchase view.
    if (auto* buy = screenOf<EndlessBuyGameCountView>(ui)) {
        buy->updateCount(buysLeft, price, m_mode);
    }
}

void TowerEnterScreen::onClickHelp(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "click.mp3")) {
        showTowerHelp(helpKey());
    }
}

void TowerEnterScreen::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "close.mp3")) {
        close();
    }
}

void TowerEnterScreen::onNetworkConnectEvent(engine::Ref* object)
{
    // The time-out is sent to all observers, so one that belongs to another object must not close
    // this screen.
    if (object == this) {
        close();
    }
}

void TowerEnterScreen::close()
{
    UIManager::shareManager()->removeUIByID(uiId());
}
