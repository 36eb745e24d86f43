#pragma once

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
class Array;
}

// The bulk sale (UI 302): sells every unequipped equipment row of the ticked qualities (white,
// green, blue) at once for coins.
class HeroPackSellLayer : public WidgetLayer {
public:
    static const int kUiId = 302;

    static HeroPackSellLayer* create();

    HeroPackSellLayer();
    ~HeroPackSellLayer() override;
    bool init() override;
    void initViewData();

    void closeLayer(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSellEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void onCheckChange(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void showChangeInfo();
    bool checkboxSelect() const;

    engine::Array* getOptions() const { return m_options; }

private:
    engine::ui::CheckBox* checkBoxOf(const std::string& key) const;

    engine::Array* m_options = nullptr;
};
