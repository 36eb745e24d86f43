#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// The reward popup of a completed rewarded video (UI 413, layout "free_vedio_view.json"): the
// reward's icon and count, a close button and, while videos are left today, a button for the next
// video of the same placement.
class FreeVideoReward : public WidgetLayer {
public:
    static const int kUiId = 413;

    static FreeVideoReward* create();

    FreeVideoReward();
    bool init() override;
    engine::Array* listScaleX() override;

    // The item's icon (its sprite frame, else "default/item_default.png"), "x" and the count;
    // without allowAgain the watch-again button and its tip are removed.
    void updateUI(int itemId, int count, bool allowAgain);

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onAgain(engine::Ref* sender, engine::ui::TouchEventType type);
};
