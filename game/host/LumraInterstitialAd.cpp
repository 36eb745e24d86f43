/*
 * Binds the shared ad-format logic to the interstitial's Java requests and listener events; it
 * adds no operation of its own.
 */
#include "game/host/LumraInterstitialAd.h"

namespace lumra {

// Positions follow LumraAdCalls, requests first and then events; show, close, click and load have
// the same type and are told apart by order alone.
LumraInterstitialAd::LumraInterstitialAd()
    : LumraAdFormat({"插屏", &LumraAndroidFun::initInterstitialAd, &LumraAndroidFun::setInterstitialMark,
                     &LumraAndroidFun::isInterstitialLoaded, &LumraAndroidFun::interstitialShow,
                     &LumraInterstitialAdEvent::interstitialAdShowEvent, &LumraInterstitialAdEvent::interstitialAdCloseEvent,
                     &LumraInterstitialAdEvent::interstitialAdClickEvent, &LumraInterstitialAdEvent::interstitialAdLoadEvent,
                     &LumraInterstitialAdEvent::interstitialAdErrorEvent})
{
}

LumraInterstitialAd* LumraInterstitialAd::getLumraInterstitialAd()
{
    static LumraInterstitialAd* instance = new LumraInterstitialAd();
    return instance;
}

} // namespace lumra
