/*
 * Turns the manager's reward text into entries, lays them out on the claim panel and grants the
 * reward when the claim button is pressed. The icons come from m_rewards, while the grant takes
 * the manager's text again, so both depend on getRewardList(). The opener must call setRankType()
 * after init(), because the type selects the save key that onReceive() checks and writes. The
 * saved period index is what stops a second grant.
 */
#include "game/modes/arena/ArenaReceive.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/ArenaReceiveData.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

const arenaui::RewardLook kRewardLook{"huodongfuben/jianglikuang.png", 70, engine::Point(-75, 92)};

} // namespace

ArenaReceive* ArenaReceive::create()
{
    return engine::createWithInit<ArenaReceive>();
}

ArenaReceive::ArenaReceive()
    : WidgetLayer("ArenaReceive")
    , m_rewards(engine::Array::create())
{
    // This reference keeps the array for the screen's lifetime; the destructor gives it back.
    m_rewards->retain();
    m_layoutFile = "qvn_arena_receive.json";
    m_modal = true;
}

ArenaReceive::~ArenaReceive()
{
    m_rewards->release();
}

bool ArenaReceive::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    // The entries must exist before the loop below, since each createItem() call also passes the
    // total count for the layout.
    initData();
    arenaui::setText(m_rootWidget, "lab_rank_title", lang("恭喜获得"));
    arenaui::setTitle(m_rootWidget, "btn_receive", lang("领取"));
    arenaui::setTitle(m_rootWidget, "btn_share", lang("分享"));
    arenaui::setText(m_rootWidget, "lab_reward", lang("奖励"));
    for (int i = 0; i < static_cast<int>(m_rewards->count()); ++i) {
        createItem(i);
    }
    arenaui::onPress(m_rootWidget, "btn_receive", true, this,
                                          toucheventselector(ArenaReceive::onReceive));
    arenaui::onPress(m_rootWidget, "btn_share", true, this,
                                          toucheventselector(ArenaReceive::onShare));
    arenaui::onPress(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(ArenaReceive::onClose));
    return true;
}

void ArenaReceive::initData()
{
    // Clearing first lets the method run again without doubling the entries.
    m_rewards->removeAllObjects();
    for (const std::string& piece : split(ArenaManager::getInstance()->getRewardList(), ";")) {
        const std::vector<std::string> fields = split(piece, ",");
        // A piece needs type, id and count: "1,6,50" becomes an entry of type 1, id "6" and count
        // 50, while "1,6" is skipped.
        if (fields.size() < 3) {
            Log::sharedLog()->logInfo(3, "ArenaReceive::initData() 数据格式错误");
            continue;
        }
        m_rewards->addObject(
            ArenaReceiveData::create(std::atoi(fields[0].c_str()), fields[1], std::atoi(fields[2].c_str())));
    }
}

void ArenaReceive::createItem(int index)
{
    engine::ui::Widget* panel = m_rootWidget->seekWidgetByName("panel_drop");
    if (!panel) {
        return;
    }
    auto* reward = static_cast<ArenaReceiveData*>(m_rewards->objectAtIndex(index));
    // Only type 1 has a numeric item icon. Every other type is drawn from a hero picture, so id
    // "12" gives "heroicon_12.png".
    engine::ui::Widget* icon = reward->type == 1 ? arenaui::itemIcon(std::atoi(reward->id.c_str()))
                                                 : arenaui::fileIcon("heroicon_" + reward->id + ".png");
    engine::ui::Button* frame = arenaui::addReward(panel, kRewardLook, index, static_cast<int>(m_rewards->count()),
                                                   icon, reward->count);
    // The tag carries the count and the user object the id, the other way round from
    // ArenaResult::layoutRewards().
    frame->setTag(reward->count);
    frame->setUserObject(engine::String::create(reward->id));
}

void ArenaReceive::setRankType(int type)
{
    m_rankType = type;
    arenaui::setText(m_rootWidget, "lab_time_title",
                     ArenaManager::getInstance()->getArenaDate(ArenaRank::tabName(type) + lang("奖励"), true));
}

void ArenaReceive::onReceive(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "close.mp3")) {
        return;
    }
    ArenaManager* arena = ArenaManager::getInstance();
    DataManager* hub = DataManager::shareDataManager();
    // The saved period defaults to 0, so a last period of 0 counts as claimed when nothing was
    // saved, and the screen closes without a grant.
    const std::string key = ArenaRank::claimKey(m_rankType);
    // A period is granted once per list, however often the claim screen is reached.
    if (key.empty() || hub->getUserData()->getIntForKey(key, 0) == arena->getWeekIdxLast()) {
        UIManager::shareManager()->removeUIByID(kUiId);
        return;
    }
    // The period is marked before the grant, so another press finds it claimed.
    hub->getUserData()->setIntForKey(key, arena->getWeekIdxLast());
    Toast::showToast(hub->addReward(arena->getRewardList()).c_str());
    // The rank type travels as text, the form in which ArenaRank::updataUI() takes its argument.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ARENA_RANK_UPDATA",
                                                               engine::String::create(std::to_string(m_rankType)));
    UIManager::shareManager()->removeUIByID(kUiId);
}

void ArenaReceive::onShare(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        arenaui::shareScreenshot();
    }
}

void ArenaReceive::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
