/*
 * Links the buttons of the tower and arena hub to their screens and keeps a season status line. A
 * time query goes out on entry and on the season button; the answer comes back as a notification
 * to queryTimeCallBack, which lets checkSeasonData compare the running season with the one of the
 * package. m_action remembers the latest query, so that a timeout, which arrives as a separate
 * notification, is handled according to what was asked. Notices go through tell, which writes the
 * status line and, for the season button alone, opens a message box that reports back to
 * onClickBtn.
 */
#include "game/modes/hub/EndlessMainView.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/screens/EndlessTowerEnterView.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/records/SeasonDataItem.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/screens/SeasonTowerEnterView.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

// Message-box actions: 1 offers the store page, 0 only closes the box.
const int kJustClose = 0;
const int kOpenStore = 1;

// A localised text with its one "%d" or "%s" filled in.
std::string filled(const std::string& key, const char* marker, const std::string& value)
{
    return replaceString(lang(key), marker, value, 1);
}

} // namespace

EndlessMainView* EndlessMainView::create()
{
    return engine::createWithInit<EndlessMainView>();
}

EndlessMainView::EndlessMainView()
    : WidgetLayer("EndlessMainView")
{
    VZLeakUtils::share()->addClass("EndlessMainView");
    m_layoutFile = "tower_enter_view.json";
    m_modal = true;
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Both observers are registered in the constructor, so they are in place before onEnter sends
    // the first query.
    centre->addObserver(this, callfuncO_selector(EndlessMainView::queryTimeCallBack), "INT_QUERY_TIME_BACK",
                        nullptr);
    centre->addObserver(this, callfuncO_selector(EndlessMainView::onNetworkConnectEvent),
                        "EVENT_NETWORK_CONNNECT_TINE_OUT", nullptr);
}

EndlessMainView::~EndlessMainView()
{
    // Drops both registrations, so that no later notification reaches a destroyed view.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("EndlessMainView");
}

bool EndlessMainView::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    const struct {
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } buttons[] = {
        {"btn_close", toucheventselector(EndlessMainView::onClose)},
        {"btn_endless", toucheventselector(EndlessMainView::onEndless)},
        {"btn_season", toucheventselector(EndlessMainView::onSeason)},
        {"btn_arena", toucheventselector(EndlessMainView::onArena)},
    };
    for (const auto& entry : buttons) {
        WidgetUtils::btnAddTouchEventListener(m_rootWidget, entry.name, false, this, entry.handler);
    }
    return true;
}

void EndlessMainView::onEnter()
{
    WidgetLayer::onEnter();
    queryTime(kEntryTimeAction);
}

engine::Array* EndlessMainView::listAlignRight()
{
    return engine::Array::create();
}

void EndlessMainView::queryTime(int action)
{
    // Stored before the request goes out, because onNetworkConnectEvent reads it to decide how a
    // timeout ends.
    m_action = action;
    InterfaceManager::queryTime(action, "", true, this);
}

void EndlessMainView::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        ArenaManager::getInstance()->stopArenaMain();
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// Leaving for a tower cancels a pending arena request, so that its late reply opens nothing.
void EndlessMainView::onEndless(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        ArenaManager::getInstance()->stopArenaMain();
    }
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->showUIById(EndlessTowerEnterView::kUiId, nullptr);
    }
}

void EndlessMainView::onSeason(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        ArenaManager::getInstance()->stopArenaMain();
    }
    if (pressed(type, "close.mp3")) {
        // The tower is not opened here: the server time must first show that a season runs, and
        // checkSeasonData opens the screen from the answer.
        queryTime(kSeasonTimeAction);
    }
}

void EndlessMainView::onArena(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "close.mp3")) {
        return;
    }
    // While a match is being sought, another press only shows a toast and starts no second
    // request.
    if (ArenaManager::getInstance()->isArenaMain()) {
        Toast::showToast(lang("匹配中").c_str());
        return;
    }
    UIManager::shareManager()->startArena(nullptr);
}

void EndlessMainView::queryTimeCallBack(engine::Ref* object)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer || !answer->objectForKey("action")) {
        return;
    }
    const int action = answer->valueForKey("action")->intValue();
    // The action is read from the answer, not from m_action, which may already belong to a newer
    // query. Answers with a foreign action are ignored.
    if (action != kEntryTimeAction && action != kSeasonTimeAction) {
        return;
    }
    if (checkSeasonData(answer)) {
        return;
    }
    // No decision was possible, so the status line is blanked. The error is shown only to a player
    // who pressed the season button; on entry the hub stays quiet.
    updateSeasonTxt("", action);
    if (action == kSeasonTimeAction) {
        SeasonData::showSeasonOnlineError();
    }
}

bool EndlessMainView::checkSeasonData(engine::Dictionary* answer)
{
    if (!answer->objectForKey("longTime")) {
        return false;
    }
    const int action = answer->valueForKey("action")->intValue();
    const long long time = std::strtoll(answer->valueForKey("longTime")->getCString(), nullptr, 10);
    DataManager* hub = DataManager::shareDataManager();
    std::string schedule = hub->getSeasonNowData();
    const std::string online = SeasonData::getSeasonOnlineData();
    // A schedule fetched online replaces the stored one and is saved, so the stored one serves as
    // the fallback whenever nothing was fetched.
    if (!online.empty()) {
        schedule = online;
        hub->setSeasonNowData(online);
    }
    SeasonData seasons;
    SeasonDataItem now;
    SeasonDataItem next;
    // An id of -1 in now counts as no result, while 0 passes this check and means a gap between
    // seasons, handled further down.
    if (schedule.empty() || !seasons.init(schedule) || !seasons.getSeasonNow(time, now, next) || now.id == -1) {
        Log::sharedLog()->logInfo(2, "EndlessMainView: no season at %lld", time);
        return false;
    }
    const int package = SeasonData::getPackageSeason();
    // This branch must stay first, since it keeps the season tower closed to a package of another
    // season. With package 3 and running season 4, entry only writes the update notice to the
    // status line, while the season button also opens the box that leads to the store.
    if (now.id != 0 && package != now.id) {
        tell("新的赛季已经开始，请尽快更新安装包", action, kOpenStore, "");
    } else if (now.id != 0 && action == kSeasonTimeAction) {
        // The current season is set before the tower screen is shown, so the screen opens with the
        // right season in place.
        SeasonKeyData::sharedManager()->setCurrentSeason(now.id);
        UIManager::shareManager()->showUIById(SeasonTowerEnterView::kUiId, nullptr);
    } else if (now.id != 0) {
        updateSeasonTxt(filled("赛季%d", "%d", std::to_string(now.id)), action);
    } else if (next.id == 0 || next.id == -1) {
        // From here on no season runs, and the upcoming one decides. With package 5, a next id of
        // 5 announces its start date, a next id of 6 asks for an update, and 0 or -1 only reports
        // the gap.
        tell("赛季处于空档期", action, kJustClose, "");
    } else if (next.id == package) {
        tell("下一赛季将于%s开启", action, kJustClose, next.getStartDate());
    } else {
        tell("请更新安装包，新的赛季即将开始", action, kOpenStore, "");
    }
    return true;
}

void EndlessMainView::tell(const std::string& key, int action, int actionId, const std::string& value)
{
    // One key serves two texts: the key itself gives the status line, and the key with "_ms"
    // appended gives the message box text.
    updateSeasonTxt(filled(key, "%s", value), action);
    showSeasonMsg(filled(key + "_ms", "%s", value), action, actionId);
}

void EndlessMainView::updateSeasonTxt(const std::string& text, int)
{
    setWidgetChildText(m_rootWidget, "txt_season_title", text, false);
}

void EndlessMainView::showSeasonMsg(const std::string& text, int action, int actionId)
{
    // The entry query stops here, so arriving at the hub never raises a box.
    if (action != kSeasonTimeAction || text.empty()) {
        return;
    }
    engine::Dictionary* message = engine::Dictionary::create();
    setMsgTitle(message, "无尽地牢", true);
    setMsgDetail(message, text, false);
    setBtnIndex(message, true, false, false, true);
    setBtnDelegate(message, this, actionId);
    UIManager::shareManager()->showUIById(MessageBox2::kUiId, message);
}

bool EndlessMainView::onClickBtn(MSG_BTN_INDEX, int actionId)
{
    // The action id alone decides; the button index is not looked at.
    if (actionId == kOpenStore) {
        InterfaceManager::openUrl(readGameJson("store_url"));
    }
    return true;
}

void EndlessMainView::onNetworkConnectEvent(engine::Ref* object)
{
    // The notification may concern another requester, so only one that carries this view is
    // handled.
    if (object != this) {
        return;
    }
    // Without an answer on entry the hub closes itself. After a failed season query it stays open,
    // and only the error is shown.
    if (m_action == kEntryTimeAction) {
        UIManager::shareManager()->removeUIByID(kUiId);
    } else {
        SeasonData::showSeasonOnlineError();
    }
}
