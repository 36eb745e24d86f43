#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

class TowerInspireData;

// Sells the endless run's next inspire level (UI 409, layout "endless_inspire_view.json"); it
// stays open after a purchase with the level after, and closes once the highest is reached.
class EndlessInspireView : public WidgetLayer {
public:
    static const int kUiId = 409;

    static EndlessInspireView* create();

    EndlessInspireView();
    ~EndlessInspireView() override;
    bool init() override;

    // Offers level + 1.
    void updateUI(int level);
    int getOfferedLevel() const { return m_level; }

    void onInspire(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    void closeAtTop();
    void buy();

    TowerInspireData* m_record = nullptr;
    int m_level = 0;
};
