#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class Armature;
}

class ArmatureDataExt;
struct EndlessTable;

// The rank preview of a tower's entry and main screens: the player's rank, floor and score on
// the mode's leaderboard, asked of the host each time the panel enters the stage. A touch opens
// the mode's leaderboard screen. Until an answer of its own board arrives it shows a loading
// animation; nothing retries.
class EndlessRankSmallUI : public WidgetLayer {
public:
    static EndlessRankSmallUI* create(int mode);

    EndlessRankSmallUI();
    ~EndlessRankSmallUI() override;
    bool initWithMode(int mode);
    void onEnter() override;
    void onExit() override;

    void onClickDetail(engine::Ref* sender, engine::ui::TouchEventType type);
    // Observer of the host's leaderboard answers.
    void eventRankingDataCallBack(engine::Ref* object);

    int getMode() const { return m_mode; }
    const std::string& getBoardId() const { return m_boardId; }
    engine::Armature* getLoading() const { return m_loading; }

private:
    void addDetailButton();
    void addLoading();
    void updateDataRank();
    // Shows the own row of an answer of the running period; false when it does not read.
    bool showOwnRow(const std::string& ownRow);

    const EndlessTable* m_table = nullptr;
    int m_mode = 0;
    ArmatureDataExt* m_loadingData = nullptr;
    engine::Armature* m_loading = nullptr;
    std::string m_boardId;
};
