/*
 * Sells one more tower run for diamonds. The opener has to call updateCount() after create(),
 * because the price and mode that buy() works with stay at their header defaults until then. The
 * buy button leads to buy(), which charges the player, writes the run counters, clears the old
 * run's progress, announces the change and closes the popup. The back and close buttons just
 * remove the popup and change no record.
 */
#include "game/modes/towers/screens/EndlessBuyGameCountView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <string>

namespace {

const int kDiamonds = 2;

} // namespace

EndlessBuyGameCountView* EndlessBuyGameCountView::create()
{
    return engine::createWithInit<EndlessBuyGameCountView>();
}

EndlessBuyGameCountView::EndlessBuyGameCountView()
    : WidgetLayer("EndlessBuyGameCountView")
{
    m_layoutFile = "endless_tower_buy_count.json";
    m_modal = true;
}

bool EndlessBuyGameCountView::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sure", true, this,
                                          toucheventselector(EndlessBuyGameCountView::onClickBuy));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_back", true, this,
                                          toucheventselector(EndlessBuyGameCountView::onClickBack));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(EndlessBuyGameCountView::onClickClose));
    return true;
}

void EndlessBuyGameCountView::updateCount(int buysLeft, int price, int mode)
{
    Log::sharedLog()->logInfo(3, "EndlessBuyGameCountView::updateCount(%d,%d,%d)", buysLeft, price, mode);
    m_buysLeft = buysLeft;
    m_price = price;
    m_mode = mode;
    arenaui::setText(m_rootWidget, "txt_num", std::to_string(price));
    arenaui::setText(m_rootWidget, "txt_remain_num", std::to_string(buysLeft));
    // A mode without a table still gets its texts, but no video button.
    if (const EndlessTable* table = getEndlessTable(mode)) {
        ShopHooks::shared().createVideoButton(table->adPlacement, m_rootWidget, engine::Point(255, 125), 100);
    }
}

void EndlessBuyGameCountView::onClickBuy(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "select.mp3")) {
        buy();
    }
}

// Works from the stored counter, not from m_buysLeft, which here only feeds the text and the
// getter. With 3 buys stored, the counter is saved as 2, while the tracked event and its "time"
// detail carry the 3 read before the purchase.
void EndlessBuyGameCountView::buy()
{
    const EndlessGameNumberKey* keys = getEndlessGameNumberKey(m_mode);
    DataManager* data = DataManager::shareDataManager();
    // Both refusals come before the first change: without keys for the mode, or without enough
    // diamonds, no charge, save or reset below is reached.
    if (!keys || !data->isEnoughVirNumber(kUiId, kDiamonds, m_price, true, 0)) {
        return;
    }
    data->getUserData()->subVirNumber(kUiId, kDiamonds, m_price, true);
    // The play counter is set to 1, not raised by 1, whatever it held before.
    saveEndlessGameNumber(keys->playKey, 1);
    Log::sharedLog()->logInfo(3, "%s number: %d", keys->playKey.c_str(), 1);
    const int buysLeft = readEndlessGameNumber(keys->buyKey);
    saveEndlessGameNumber(keys->buyKey, buysLeft - 1);
    Log::sharedLog()->logInfo(3, "%s number: %d", keys->buyKey.c_str(), buysLeft - 1);
    // Hero and floor records are reset together, and before the notification, so an observer that
    // reads them finds the fresh run.
    getEndlessRoleUserData(m_mode)->resetAll();
    getEndlessFloorUserData(m_mode)->resetAll();
    engine::Dictionary* counter = engine::Dictionary::create();
    counter->setObject(engine::String::create(keys->playKey), "event");
    engine::NotificationCenter::getInstance()->postNotification("INT_QUERY_EVENT_BACK", counter);
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::Integer::create(buysLeft), "time");
    details->setObject(engine::Integer::create(m_mode), "mode");
    EventInfo("mission_tower_times", std::to_string(buysLeft), 1).trank(details);
    // Removal comes last because the steps above still read m_mode.
    UIManager::shareManager()->removeUIByID(kUiId);
}

void EndlessBuyGameCountView::onClickBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "select.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void EndlessBuyGameCountView::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
