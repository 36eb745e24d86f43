#pragma once

#include "game/shop/offers/AwardData.h"
#include "game/shop/offers/OskraGiftPopup.h"

#include <vector>

// Sells every missed reward of the gift calendar at once for coins (UI 227).
class OskraGiftDate2Layer : public OskraGiftPopup {
public:
    static constexpr int kUiId = 227;

    static OskraGiftDate2Layer* create();

    OskraGiftDate2Layer();
    bool init() override;

    // The rewards on sale and the number of rewards of the calendar.
    void updateView(const std::vector<AwardData>& makeUp, int rewardCount);
    int getPrice() const { return m_price; }

    // Buys on release: the coins go, every reward on sale is granted and the calendar counts as
    // fully claimed.
    void onOk(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    std::vector<AwardData> m_makeUp;
    int m_price = 0;
    int m_rewardCount = 0;
};
