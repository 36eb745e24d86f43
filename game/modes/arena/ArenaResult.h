#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
class Array;
}

// The popup after an arena battle (UI 313, layout "qvn_arena_result.json"): outcome, score change,
// battle time and the coins won. It opens hidden and shows when the result's count-down ends: by
// the server's reply or by its own 3 seconds, whichever comes first; the later one changes nothing.
class ArenaResult : public WidgetLayer {
public:
    static const int kUiId = 313;
    static const int kCountDownTag = 14325;

    static ArenaResult* create();

    ArenaResult();
    ~ArenaResult() override;
    bool init() override;
    void onExit() override;

    void startCountDown();
    // The manager's count-down ended: the coin entry, the redraw and the refresh of the own data.
    void endCountDown();
    void updataUI();

    engine::Array* getRewards() const { return m_rewards; }

    void onSure(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShare(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    void layoutRewards();

    engine::Array* m_rewards;
};
