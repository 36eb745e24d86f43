/*
 * Binds the shared ad-format logic to the banner's Java requests and listener events, and adds
 * close and gravity, which go straight to LumraAndroidFun.
 */
#include "game/host/LumraBannerAd.h"

namespace lumra {

// The order must follow LumraAdCalls. The show, close, click and load events share one type, so
// swapping two still compiles but calls the wrong handler.
LumraBannerAd::LumraBannerAd()
    : LumraAdFormat({"banner", &LumraAndroidFun::initBannerAd, &LumraAndroidFun::setBannerAdMark,
                     &LumraAndroidFun::isBannerLoaded, &LumraAndroidFun::bannerShow,
                     &LumraBannerAdEvent::bannerAdShowEvent, &LumraBannerAdEvent::bannerAdCloseEvent,
                     &LumraBannerAdEvent::bannerAdClickEvent, &LumraBannerAdEvent::bannerAdLoadEvent,
                     &LumraBannerAdEvent::bannerAdErrorEvent})
{
}

LumraBannerAd* LumraBannerAd::getLumraBannerAd()
{
    static LumraBannerAd* instance = new LumraBannerAd();
    return instance;
}

void LumraBannerAd::close()
{
    LumraAndroidFun::getInstance()->bannerClose();
}

void LumraBannerAd::setGravity(int gravity)
{
    LumraAndroidFun::getInstance()->setBannerGravity(gravity);
}

} // namespace lumra
