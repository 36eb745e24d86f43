#pragma once

#include "game/host/LumraEvents.h"

#include <string>

// Pays what the advertising SDK grants, whether a main menu is open or not: a reward of a known
// placement (the free-diamond placement pays diamonds) is paid at once, capped, and always
// reported finished to the SDK. Paid reward ids are remembered in the settings store, so an
// event the SDK repeats pays nothing again.
class VZAdRewardPayout : public lumra::LumraAdsRewardEvent {
public:
    static const char* const kPaidIdsKey;
    // The most one reward pays; the SDK's amount is outside input.
    static constexpr int kMaxAmount = 1000;
    // How many paid ids are remembered (the oldest are forgotten first).
    static constexpr int kRememberedIds = 64;

    static VZAdRewardPayout* shared();

    void lumraAdsRewardEvent(const std::string& placementId, int amount, const std::string& extra,
                             const std::string& rewardId) override;

    // The item a placement pays, 0 for a placement that pays nothing.
    static int itemOfPlacement(const std::string& placementId);
    bool isPaid(const std::string& rewardId) const;

private:
    VZAdRewardPayout() = default;
    void rememberPaid(const std::string& rewardId);
    static void showPaid(int itemId, int amount);
};
