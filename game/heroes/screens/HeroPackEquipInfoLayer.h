#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

class BackPackItemData;

// The backpack's item screen (UI 303): one row's icon, name, count, unit price and totals, and a
// stepper to sell any number of its units for coins.
class HeroPackEquipInfoLayer : public WidgetLayer {
public:
    static const int kUiId = 303;

    static HeroPackEquipInfoLayer* create();

    HeroPackEquipInfoLayer();
    ~HeroPackEquipInfoLayer() override;
    bool init() override;
    // Takes a BackPackItemData; anything else is ignored.
    void attachData(engine::Ref* data) override;
    void updateData();
    void updateNum();

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSell(engine::Ref* sender, engine::ui::TouchEventType type);
    void onReduce(engine::Ref* sender, engine::ui::TouchEventType type);
    void onAdd(engine::Ref* sender, engine::ui::TouchEventType type);
    void onMax(engine::Ref* sender, engine::ui::TouchEventType type);

    virtual BackPackItemData* getPackItemData();
    virtual void setPackItemData(BackPackItemData* row);
    int getChosenCount() const { return m_chosen; }

private:
    // Plays the press sound; true on the release.
    static bool released(engine::ui::TouchEventType type, const char* sound = "click.mp3");

    BackPackItemData* m_row = nullptr;
    int m_chosen = 1;
};
