#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// The buy-a-run popup of both towers (UI 410): one more run today for diamonds, at a price that
// rises with the runs already bought today, and a rewarded-video button. A bought run starts from
// the first floor with every hero alive.
class EndlessBuyGameCountView : public WidgetLayer {
public:
    static const int kUiId = 410;

    static EndlessBuyGameCountView* create();

    EndlessBuyGameCountView();
    bool init() override;

    // Called by the entry screen that opened the popup.
    void updateCount(int buysLeft, int price, int mode);

    void onClickBuy(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);

    int getBuysLeft() const { return m_buysLeft; }
    int getPrice() const { return m_price; }
    int getMode() const { return m_mode; }

private:
    void buy();

    int m_buysLeft = 0;
    int m_price = 200;
    int m_mode = 5;
};
