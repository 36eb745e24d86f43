#pragma once

#include "game/modes/towers/screens/EndlessOpenChest.h"

namespace engine {
namespace ui {
class Label;
}
}

// Opens one season chest per visit with a key (UI 444, layout "season_open_chest.json"): the
// chest and a key are spent before its contents are granted.
class SeasonOpenChest : public EndlessOpenChest {
public:
    static const int kUiId = 444;

    static SeasonOpenChest* create();

    SeasonOpenChest();
    bool init() override;

    void updateUI() override;
    void onBtnClose(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onBtnSure(engine::Ref* sender, engine::ui::TouchEventType type) override;
    bool saveData() override;

private:
    engine::ui::Label* m_keyLabel = nullptr;
};
