#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// The shared rules popup (UI 304): a text label and a close button. Callers turn every "↓" of
// the text into a line feed before they hand it over as {"txt_content": text}.
class RuleLayer : public WidgetLayer {
public:
    static const int kUiId = 304;

    static RuleLayer* create();

    RuleLayer();
    bool init() override;
    // A dictionary fills the widgets it names; anything else is ignored.
    void attachData(engine::Ref* data) override;

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
};
