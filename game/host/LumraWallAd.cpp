/*
 * Describes the ad wall to the shared format base as a positional list: a label, four host calls,
 * then five listener members. Reordering the entries would bind an operation or event to the wrong
 * function.
 */
#include "game/host/LumraWallAd.h"

namespace lumra {

LumraWallAd::LumraWallAd()
    : LumraAdFormat({"广告墙", &LumraAndroidFun::initWallAd, &LumraAndroidFun::setWallAdMark,
                     &LumraAndroidFun::isWallLoaded, &LumraAndroidFun::WallShow,
                     &LumraWallAdEvent::wallAdShowEvent, &LumraWallAdEvent::wallAdCloseEvent,
                     &LumraWallAdEvent::wallAdClickEvent, &LumraWallAdEvent::wallAdLoadEvent,
                     &LumraWallAdEvent::wallAdErrorEvent})
{
}

LumraWallAd* LumraWallAd::getLumraWallAd()
{
    static LumraWallAd* instance = new LumraWallAd();
    return instance;
}

} // namespace lumra
