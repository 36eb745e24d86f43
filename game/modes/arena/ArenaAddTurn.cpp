/*
 * Lets the player choose a number of arena turns, shows the total price and takes the payment. The
 * add and reduce buttons change m_count and call updataUI, which recomputes m_price from the count
 * and the turns already bought today. buy charges that stored m_price, so updataUI has to follow
 * each change of the count. A purchase raises the saved turns, posts a notification and removes
 * the screen.
 */
#include "game/modes/arena/ArenaAddTurn.h"

#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kCoins = 1;
const int kCostUi = 1010;
const int kGiftPackUi = 210;
const int kGiftPackPage = 2;
// The price stops rising after this many steps in a day.
const int kMaxSteps = 19;

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

} // namespace

ArenaAddTurn* ArenaAddTurn::create()
{
    return engine::createWithInit<ArenaAddTurn>();
}

ArenaAddTurn::ArenaAddTurn()
    : WidgetLayer("ArenaAddTurn")
{
    m_layoutFile = "qvn_arena_add_turn.json";
    m_modal = true;
}

bool ArenaAddTurn::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    arenaui::setText(m_rootWidget, "lab_title", lang("购买"));
    arenaui::setTitle(m_rootWidget, "btn_buy", lang("购买"));
    // Text that does not start with a number gives a step of 0, and each turn then costs
    // kBasePrice alone.
    m_step = std::atoi(InterfaceManager::getOnlineConfig("Arena_TurnPrice", "10000", true).c_str());
    m_count = 1;
    arenaui::onPress(m_rootWidget, "btn_add", true, this, toucheventselector(ArenaAddTurn::onAdd));
    arenaui::onPress(m_rootWidget, "btn_reduce", true, this,
                                          toucheventselector(ArenaAddTurn::onReduce));
    arenaui::onPress(m_rootWidget, "btn_buy", true, this, toucheventselector(ArenaAddTurn::onBuy));
    arenaui::onPress(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(ArenaAddTurn::onClose));
    // Comes last because the price needs both m_step and m_count.
    updataUI();
    return true;
}

// Turn k of the day, counted from 0, costs kBasePrice + min(k, kMaxSteps) x step. With a step of
// 10000, 2 turns bought and a count of 2, this is 30000 + 40000 = 70000; from k = 19 on each turn
// costs 200000. A negative boughtToday counts as 0, and the sum is 64-bit so that large counts do
// not overflow an int.
int64_t ArenaAddTurn::turnPrice(int boughtToday, int count, int step)
{
    int64_t price = 0;
    for (int64_t k = std::max(0, boughtToday); k < int64_t(std::max(0, boughtToday)) + count; ++k) {
        price += kBasePrice + std::min<int64_t>(k, kMaxSteps) * step;
    }
    return price;
}

void ArenaAddTurn::updataUI()
{
    m_price = turnPrice(save()->getIntForKey("ArenaBattleTurnBuyTurn", 0), m_count, m_step);
    arenaui::setText(m_rootWidget, "lab_turn", std::to_string(m_count));
    engine::ui::Label* cost = arenaui::label(m_rootWidget, "lab_cost");
    // m_price is already stored at this point, so buying works even in a layout without the cost
    // label.
    if (!cost) {
        return;
    }
    cost->setText(std::to_string(m_price));
    // Black when the coins suffice, red when not, by the same test that buy makes.
    cost->setColor(save()->hasVirNumber(kCoins, m_price) ? engine::Color3B(0, 0, 0) : engine::Color3B(255, 0, 0));
    if (engine::ui::Widget* icon = m_rootWidget->seekWidgetByName("img_coin_icon")) {
        // Keeps the icon left of the price as the text grows: a width of 120 gives x = 415. The
        // text must be set first, since the width comes from it.
        const int x = static_cast<int>(475 - cost->getContentSize().width / 2);
        icon->setPositionX(static_cast<float>(x));
    }
}

void ArenaAddTurn::onAdd(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        ++m_count;
        updataUI();
    }
}

void ArenaAddTurn::onReduce(engine::Ref*, engine::ui::TouchEventType type)
{
    // pressed stands first so that the sound plays even at a count of 1, which is the lowest
    // allowed.
    if (pressed(type, "click.mp3") && m_count > 1) {
        --m_count;
        updataUI();
    }
}

void ArenaAddTurn::onBuy(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        buy();
    }
}

void ArenaAddTurn::buy()
{
    UserData* user = save();
    if (!user->hasVirNumber(kCoins, m_price)) {
        Toast::showToast(lang("金币不足").c_str());
        if (ShopHooks::shared().isPageToShow(kGiftPackPage)) {
            UIObject* gifts = UIManager::shareManager()->showUIById(kGiftPackUi, nullptr);
            ShopHooks::shared().openPageToShow(gifts, kGiftPackPage);
        }
        return;
    }
    user->subVirNumber(kCostUi, kCoins, m_price, true);
    // The first counter holds the turns left to play, the second those bought today, which raises
    // the next price. Both are written before the notification, so a listener that reads the save
    // finds the new values.
    user->setIntForKey("ArenaBattleTurn", user->getIntForKey("ArenaBattleTurn", 0) + m_count);
    user->setIntForKey("ArenaBattleTurnBuyTurn", user->getIntForKey("ArenaBattleTurnBuyTurn", 0) + m_count);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_TURN_UPDATA");
    // Stays last: the removal may destroy this screen, so no member may be used after it.
    UIManager::shareManager()->removeUIByID(kUiId);
}

void ArenaAddTurn::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
