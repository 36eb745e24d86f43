#pragma once

#include "game/modes/towers/screens/TowerEnterScreen.h"

class EndlessChestUI;
class RankingWeekData;

// The endless tower's entry screen (UI 403): the shared entry part, the chest list panel, and the
// weekly friends-rank reward, asked for once the play counter is answered and paid through the
// week-reward popup (UI 411).
class EndlessTowerEnterView : public TowerEnterScreen {
public:
    static const int kUiId = 403;
    static const int kHubUi = 414;
    static const int kWeekRewardUi = 411;

    static EndlessTowerEnterView* create();

    EndlessTowerEnterView();
    bool init() override;

    // Observer of the host's leaderboard answers: the weekly board's answer pays the reward.
    virtual void eventRankingDataCallBack(engine::Ref* object);
    // Pays the weekly reward of the rank in a list of count rows and shows it.
    void showWeekRewardView(int rank, int count);

    EndlessChestUI* getChestPanel() const { return m_chestPanel; }

protected:
    int uiId() const override { return kUiId; }
    const char* helpKey() const override { return "无尽之塔帮助"; }
    // The tower hub (UI 414).
    void closeBelow() override;
    void onPlayCounter() override;

private:
    // The step of the weekly reward answer, as logged.
    int weekRewardStep(engine::Ref* object);

    EndlessChestUI* m_chestPanel = nullptr;
    RankingWeekData* m_week = nullptr;
};
