#pragma once

#include "game/shop/offers/AwardData.h"
#include "game/shop/offers/OskraGiftPopup.h"

// Grants one claimed reward of the gift calendar and shows it (UI 226).
class OskraGiftAwardLayer : public OskraGiftPopup {
public:
    static constexpr int kUiId = 226;

    static OskraGiftAwardLayer* create();

    OskraGiftAwardLayer();
    bool init() override;

    // Grants the reward, shows it and toasts what was given.
    void updateView(const AwardData& reward);

private:
    void showIcon(const std::string& icon, bool asFrame);
};
