#pragma once

#include "engine/widgets/Widget.h"
#include "game/modes/towers/records/SeasonAwardItem.h"
#include "game/ui/widgets/WidgetLayer.h"

// The popup of the last season's leaderboard reward (UI 445): the rank, with a chest for the
// first three, and the coins and diamonds granted.
class SeasonLastReward : public WidgetLayer {
public:
    static const int kUiId = 445;

    static SeasonLastReward* create();

    SeasonLastReward();
    bool init() override;

    void updateUI(SeasonAwardItem item);
    void onClickSure(engine::Ref* sender, engine::ui::TouchEventType type);
};
