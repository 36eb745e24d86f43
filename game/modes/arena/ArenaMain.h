#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// The arena's hub (UI 311, layout "qvn_arena_main.json"): the promotion or free match, the world
// match, the rules, the shop and the rank lists. It reads the phase once, when it is built.
class ArenaMain : public WidgetLayer {
public:
    static const int kUiId = 311;

    static ArenaMain* create();

    ArenaMain();
    bool init() override;
    void updataUI();

    // The three rules entries, each with its line breaks and a closing "\n", in display order.
    static std::string rulesText();

    void onPromition(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWorld(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRank(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShop(engine::Ref* sender, engine::ui::TouchEventType type);
    void onInfo(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
};
