#pragma once

#include "game/modes/towers/screens/TowerRankingLayer.h"

#include <string>
#include <vector>

// The season tower's leaderboard (UI 442): the tower board's screen with a season selector. The
// friends and country lists exist only for the package season; a past season shows its world
// board. An own row without a rank counts as rank 100000.
class SeasonRankingLayer : public TowerRankingLayer {
public:
    static constexpr int kUiId = 442;
    static constexpr int kSeasonListTag = 100;
    static constexpr int kNoRank = 100000;

    static SeasonRankingLayer* create();

    SeasonRankingLayer();
    ~SeasonRankingLayer() override;
    bool init() override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    void UpdateGameResultTime() override;
    // Shows the world board of the season (every list of the package season).
    void selectSeason(int season);
    void onSeason(engine::Ref* sender, engine::ControlEvent event);
    void onCurrentSeason(engine::Ref* sender, engine::ControlEvent event);

    int getSeason() const { return m_season; }
    const std::string& getBoardId() const { return m_boardId; }
    VZTableView* getSeasonList() const { return m_seasonList; }
    // The button of a season in the selector, none when it is not shown.
    engine::ControlButton* getSeasonButton(int season) const;

protected:
    int uiId() const override { return kUiId; }
    const char* backgroundFile() const override { return "season/UI_endless_PIC007.png"; }
    const char* helpText() const override { return "赛季排行榜帮助"; }
    const char* logName() const override { return "SeasonRankingLayer"; }
    float loadingOffsetX() const override { return 89; }
    void requestBoard() override;
    bool isOwnBoard(engine::Dictionary* answer) const override;
    bool takeMyRank(engine::Dictionary* own) override;
    void enterBoard() override;
    engine::Color3B nameColour(bool own) const override;
    bool hasFriendsBadge() const override { return false; }

private:
    void refreshSeasonButtons();

    int m_season = -1;
    int m_packageSeason = 1;
    std::string m_boardId;
    VZTableView* m_seasonList = nullptr;
    std::vector<engine::ControlButton*> m_seasonButtons;
};
