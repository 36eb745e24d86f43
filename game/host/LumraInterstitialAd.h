/*
 * Declares the single interstitial object, whose requests and event delivery are inherited from
 * LumraAdFormat.
 */
#pragma once

#include "game/host/LumraAdFormat.h"
#include "game/host/LumraEvents.h"

namespace lumra {

// The interstitial format.
class LumraInterstitialAd : public LumraAdFormat<LumraInterstitialAdEvent> {
public:
    static LumraInterstitialAd* getLumraInterstitialAd();

    // Not owned.
    void setInterstitialAdEvent(LumraInterstitialAdEvent* listener) { setListener(listener); }

private:
    LumraInterstitialAd();
};

} // namespace lumra
