#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
class Array;
}

// The reward of the last finished period of one rank list (UI 316, layout
// "qvn_arena_receive.json"), opened by the rank screen; its claim marks the period as claimed.
class ArenaReceive : public WidgetLayer {
public:
    static const int kUiId = 316;

    static ArenaReceive* create();

    ArenaReceive();
    ~ArenaReceive() override;
    bool init() override;

    // Parses the manager's reward list into entries; malformed pieces are skipped and logged.
    void initData();
    void createItem(int index);
    // The rank type the rewards belong to: writes the period title.
    void setRankType(int type);
    int getRankType() const { return m_rankType; }
    engine::Array* getRewards() const { return m_rewards; }

    void onReceive(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShare(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    int m_rankType = 0;
    engine::Array* m_rewards;
};
