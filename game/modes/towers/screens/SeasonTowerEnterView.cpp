/*
 * Adds the payment for last season's rank to the shared tower entry screen. The award notification
 * brings a text list, which is parsed into m_awards. If the save does not yet mark that season as
 * handled, the season's board is requested from the host. The answer yields the player's rank,
 * which picks an entry, opens the popup and credits the save. m_awards, m_awardSeason and
 * m_lastBoardId carry the state from request to answer, so they are filled before the request goes
 * out.
 */
#include "game/modes/towers/screens/SeasonTowerEnterView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/screens/SeasonLastReward.h"
#include "game/modes/towers/records/TowerBoardAnswer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

// Board answers are accepted under either name; both lead to the same callback.
const char* const kRankingNames[] = {"INT_RANKING_DATA", "INT_RANKING_END_MODE_DATA"};
const int kCoins = 1;
const int kDiamonds = 2;

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

} // namespace

SeasonTowerEnterView* SeasonTowerEnterView::create()
{
    return engine::createWithInit<SeasonTowerEnterView>();
}

SeasonTowerEnterView::SeasonTowerEnterView()
    : TowerEnterScreen("SeasonTowerEnterView", "season_tower_show.json", 6)
{
}

bool SeasonTowerEnterView::init()
{
    if (!TowerEnterScreen::init()) {
        return false;
    }
    // There is no matching removal here, because the base destructor drops every observer of this
    // object.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(SeasonTowerEnterView::getSeasonAwardEvent), "EVENT_SEASON_AWARD_DATA", nullptr);
    return true;
}

void SeasonTowerEnterView::getSeasonAwardEvent(engine::Ref*)
{
    Log::sharedLog()->logInfo(3, "SeasonTowerEnterView::getSeasonAwardEvent()");
    const int season = SeasonData::getPackageSeason();
    if (season > 0) {
        readSeasonAward(season, SeasonData::getSeasonAwardData());
    }
}

void SeasonTowerEnterView::readSeasonAward(int season, const std::string& text)
{
    if (text.empty()) {
        return;
    }
    Log::sharedLog()->logInfo(3, "SeasonTowerEnterView::getSeasonAwardEvent() ---> Season Award Data:%s", text.c_str());
    const std::vector<std::string> entries = split(text, ";");
    // A usable text has the season and at least one award line.
    if (entries.size() < 2) {
        return;
    }
    const int awardSeason = std::atoi(entries[0].c_str());
    // With package season 4, a list starting with "3" is taken and one starting with "2" is
    // dropped.
    if (season != awardSeason + 1) {
        return;
    }
    m_awardSeason = awardSeason;
    // A line that does not read keeps its place, so every rank keeps its own line.
    m_awards.assign(entries.size() - 1, SeasonAwardItem());
    // Entry 0 is the season, so award lines start at 1 and land one place lower: "3;a;b" puts a in
    // m_awards[0] and b in m_awards[1].
    for (size_t i = 1; i < entries.size(); ++i) {
        SeasonAwardItem item;
        if (item.init(static_cast<int>(i), entries[i])) {
            m_awards[i - 1] = item;
        } else {
            Log::sharedLog()->logInfo(1, "SeasonTowerEnterView: award line %d does not read: %s", static_cast<int>(i),
                                      entries[i].c_str());
        }
    }
    // The save holds the last season handled, so an equal or higher value ends the work here. The
    // awards stay readable through getAwards().
    if (save()->getSeasonAwardData() >= awardSeason) {
        return;
    }
    // The observers go on before the request, so even an answer given during the call would be
    // heard.
    observeRankings(true);
    m_lastBoardId = table()->getEndlessScoreBid(awardSeason)->getString();
    Log::sharedLog()->logInfo(3,
                              "SeasonTowerEnterView::getSeasonAwardEvent() ---> InterfaceManager::getRankingData(%s,%d,%d,%d)",
                              m_lastBoardId.c_str(), table()->boardClass, table()->boardPeriod, 0);
    InterfaceManager::getRankingData(m_lastBoardId, table()->boardClass, table()->boardPeriod, 0);
}

void SeasonTowerEnterView::observeRankings(bool on)
{
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    for (const char* name : kRankingNames) {
        // Removing first leaves a single registration per name when the award event arrives more
        // than once.
        centre->removeObserver(this, name);
        if (on) {
            centre->addObserver(this, callfuncO_selector(SeasonTowerEnterView::eventRankingDataCallBack), name,
                                nullptr);
        }
    }
}

void SeasonTowerEnterView::eventRankingDataCallBack(engine::Ref* object)
{
    std::string ownRow;
    // On a refused answer the observers stay on, so a later one can still be taken.
    if (!towerBoardOwnRow(object, m_lastBoardId, *table(), "SeasonTowerEnterView", ownRow)) {
        return;
    }
    takeLastSeasonRank(ownRow);
    // The season is marked even when the rank earned nothing, so its board is not requested again.
    save()->setSeasonAwardData(m_awardSeason);
    // Only the board's observers end here: the counter and time-out observers stay, so a run
    // bought afterwards still refreshes this screen.
    observeRankings(false);
}

void SeasonTowerEnterView::takeLastSeasonRank(const std::string& ownRow)
{
    if (!JsonCodec::parsesAs(ownRow, true)) {
        return;
    }
    engine::Dictionary* own = JsonCodec::JSONObjectWithString(ownRow);
    if (!own->objectForKey("NumId")) {
        return;
    }
    // Ranks count from 1 and the list from 0. With 10 awards, rank 10 gives index 9, while rank 11
    // gives index 10 and no reward.
    const int index = own->valueForKey("NumId")->intValue() - 1;
    if (index >= 0 && index < static_cast<int>(m_awards.size())) {
        lastSeasonAward(index);
    }
}

void SeasonTowerEnterView::lastSeasonAward(int index)
{
    if (index < 0 || index >= static_cast<int>(m_awards.size()) || m_awards[index].index < 0) {
        return;
    }
    // Working on a copy keeps the amounts fixed whatever opening the popup does to the list.
    const SeasonAwardItem item = m_awards[index];
    UIObject* ui = UIManager::shareManager()->showUIById(kLastRewardUi, nullptr);
    if (auto* popup = screenOf<SeasonLastReward>(ui)) {
        popup->updateUI(item);
    }
    // The grants do not depend on the popup: they are made even when the cast above gives null.
    if (item.second > 0) {
        save()->addVirNumber(kCoins, item.second, true);
    }
    if (item.third > 0) {
        save()->addVirNumber(kDiamonds, item.third, true);
    }
}
