/*
 * Builds the entry view and pays the weekly rank reward through a chain of callbacks. The
 * play-counter hook requests the weekly ranking, a notification brings the answer, weekRewardStep
 * checks it and showWeekRewardView pays it. The shared week record decides at both ends whether a
 * reward is still due, so an answer that arrives after the claim pays nothing. Money and claim are
 * saved before the popup or the toast mentions them.
 */
#include "game/modes/towers/screens/EndlessTowerEnterView.h"

#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/screens/EndlessChestUI.h"
#include "game/modes/towers/screens/EndlessTowerWeekReward.h"
#include "game/modes/towers/records/RankingWeekData.h"
#include "game/modes/towers/records/TowerWeekData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

const int kCoins = 1;

} // namespace

EndlessTowerEnterView* EndlessTowerEnterView::create()
{
    return engine::createWithInit<EndlessTowerEnterView>();
}

EndlessTowerEnterView::EndlessTowerEnterView()
    : TowerEnterScreen("EndlessTowerEnterView", "endless_tower_show.json", 5)
{
}

bool EndlessTowerEnterView::init()
{
    if (!TowerEnterScreen::init()) {
        return false;
    }
    m_week = RankingWeekData::sharedManager();
    m_chestPanel = EndlessChestUI::create();
    if (m_chestPanel) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        m_chestPanel->setPosition(window.width - m_chestPanel->getContentSize().width, 0);
        addChild(m_chestPanel, 1);
    }
    // Both notices reach the same handler, which does not look at the name and leaves it to
    // weekRewardStep to sort out answers that are not for the weekly reward.
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const char* name : {"INT_RANKING_DATA", "INT_RANKING_END_MODE_DATA"}) {
        centre->addObserver(this, callfuncO_selector(EndlessTowerEnterView::eventRankingDataCallBack), name, nullptr);
    }
    return true;
}

// The request is sent only while a reward is due, and nothing is paid here: the payment waits for
// the notification observed in init().
void EndlessTowerEnterView::onPlayCounter()
{
    if (m_week->getHasReward()) {
        m_week->getRankingData();
    }
}

void EndlessTowerEnterView::closeBelow()
{
    UIManager::shareManager()->removeUIByID(kHubUi);
}

void EndlessTowerEnterView::eventRankingDataCallBack(engine::Ref* object)
{
    const int step = weekRewardStep(object);
    Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::eventRankingDataCallBack() -%d", step);
}

// The checks run in order and the returned number tells the log where the answer stopped: 1
// nothing due, 2 popup already open, 7 not a dictionary, 6 refused by the week record, 5 no rank
// or list, 4 handed on for payment. Step 4 does not prove that the save succeeded.
int EndlessTowerEnterView::weekRewardStep(engine::Ref* object)
{
    if (!m_week->getHasReward()) {
        return 1;
    }
    if (UIManager::shareManager()->hasUIObject(kWeekRewardUi)) {
        return 2;
    }
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer) {
        return 7;
    }
    if (!m_week->getRankingDataCallBack(answer)) {
        return 6;
    }
    Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::eventRankingDataCallBack() -%d", 3);
    int rank = 0;
    int count = 0;
    if (!m_week->getMyRank(rank) || !m_week->getRankings(count)) {
        return 5;
    }
    showWeekRewardView(rank, count);
    return 4;
}

void EndlessTowerEnterView::showWeekRewardView(int rank, int count)
{
    Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::showWeekRewardView(%d,%d) -1", rank, count);
    TowerWeekData* week = TowerWeekData::create(rank, count);
    if (!week) {
        Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::showWeekRewardView(%d,%d) -2", rank, count);
        return;
    }
    const std::string reward = week->getWeekRewardData();
    // Text that does not start with a number gives 0. The transaction then adds no coins but still
    // claims the week, while "500" must add 500 coins before the claim is tried.
    const long long coins = std::atoll(reward.c_str());
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The coins and the claim are kept together or not at all: a claim the save lost stays due.
    if (!SaveTransaction::run([&] {
            return (coins < 1 || save->addVirNumber(kCoins, coins, true)) && m_week->receiveRankingWeek();
        })) {
        Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::showWeekRewardView(%d,%d) - not saved", rank, count);
        Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("数据保存失败"));
        return;
    }
    // The reward is already saved here, so a popup that fails to open costs the player only the
    // display.
    UIObject* popup = UIManager::shareManager()->showUIById(kWeekRewardUi, nullptr);
    if (EndlessTowerWeekReward* weekReward = screenOf<EndlessTowerWeekReward>(popup)) {
        weekReward->updateUI(rank, reward);
    }
    ItemData* coin = DataCacheManager::shareManager()->getItemDataByID(kCoins);
    VZLanguage* language = VZLanguage::share();
    Toast::sharedToast()->showSystemRemind(language->getString("获得") + reward +
                                           (coin ? language->getString(coin->getName()) : std::string()));
    Log::sharedLog()->logInfo(3, "EndlessTowerEnterView::showWeekRewardView(%d,%d) -7", rank, count);
}
