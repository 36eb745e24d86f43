#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// The end of a tower run (UI 412, layout "endless_tower_finished.json"): the floor reached and
// the score; its button leads back to the mode's entry screen.
class TowerEndShowChestView : public WidgetLayer {
public:
    static const int kUiId = 412;

    static TowerEndShowChestView* create();

    TowerEndShowChestView();
    bool init() override;

    void updateUI(int mode, int score, int floors);
    int getMode() const { return m_mode; }
    void onSure(engine::Ref* sender, engine::ui::TouchEventType type);

protected:
    engine::Array* listScaleX() override;

private:
    int m_mode = 5;
};
