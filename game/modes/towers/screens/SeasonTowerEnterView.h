#pragma once

#include "game/modes/towers/records/SeasonAwardItem.h"
#include "game/modes/towers/screens/TowerEnterScreen.h"

#include <string>
#include <vector>

// The season tower's entry screen (UI 440): the shared entry part for the season tower and, once
// the rank panel has shown the player's rank, the reward of the season before the package's,
// paid once through the last-season popup (UI 445) by the player's rank on that season's board.
class SeasonTowerEnterView : public TowerEnterScreen {
public:
    static const int kUiId = 440;
    static const int kLastRewardUi = 445;

    static SeasonTowerEnterView* create();

    SeasonTowerEnterView();
    bool init() override;

    // Observer of "EVENT_SEASON_AWARD_DATA": reads the remote award list for the package season.
    void getSeasonAwardEvent(engine::Ref* object);
    // Takes the award list ("<season>;<label,coins,diamonds>;...") when it is that of the season
    // before this one, and asks for that season's board unless its reward was handled.
    void readSeasonAward(int season, const std::string& text);
    // Observer of the host's leaderboard answers while the last season's board is asked for.
    void eventRankingDataCallBack(engine::Ref* object);
    // Opens the popup for the award of the entry at index and grants it; nothing for an index past
    // the list or an entry that did not read.
    void lastSeasonAward(int index);

    // Entry i of the list (from 0) is the award of rank i + 1; an unread entry has index -1.
    const std::vector<SeasonAwardItem>& getAwards() const { return m_awards; }
    const std::string& getLastBoardId() const { return m_lastBoardId; }

protected:
    int uiId() const override { return kUiId; }
    const char* helpKey() const override { return "无尽地牢帮助"; }

private:
    void observeRankings(bool on);
    void takeLastSeasonRank(const std::string& ownRow);

    std::vector<SeasonAwardItem> m_awards;
    std::string m_lastBoardId;
    // The season before the package's, whose awards were read.
    int m_awardSeason = 0;
};
