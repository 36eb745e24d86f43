#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// The weekly rank reward the endless entry screen has just paid (UI 411, layout
// "endless_week_reward.json"); the top three ranks also show a chest.
class EndlessTowerWeekReward : public WidgetLayer {
public:
    static const int kUiId = 411;

    static EndlessTowerWeekReward* create();

    EndlessTowerWeekReward();
    bool init() override;

    void updateUI(int rank, const std::string& reward);
    void onSure(engine::Ref* sender, engine::ui::TouchEventType type);
};
