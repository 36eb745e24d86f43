#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <cstdint>

// Sells extra arena turns for coins (UI 317, layout "qvn_arena_add_turn.json"). Each turn of a
// day costs more than the one before, up to the 20th; the price step is read once, when built.
class ArenaAddTurn : public WidgetLayer {
public:
    static const int kUiId = 317;
    static const int kBasePrice = 10000;

    static ArenaAddTurn* create();

    ArenaAddTurn();
    bool init() override;
    void updataUI();

    // Coins for count turns when boughtToday were bought today already.
    static int64_t turnPrice(int boughtToday, int count, int step);

    int getCount() const { return m_count; }
    int64_t getPrice() const { return m_price; }

    void onAdd(engine::Ref* sender, engine::ui::TouchEventType type);
    void onReduce(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBuy(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    void buy();

    int m_count = 1;
    int64_t m_price = 0;
    int m_step = 0;
};
