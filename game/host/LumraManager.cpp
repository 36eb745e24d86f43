/*
 * Gathers access to the advertising singletons behind one object. The ad getters forward to the
 * static accessor of the class they return and store nothing, so the manager itself, made at the
 * first call, holds just the debug flag.
 */
#include "game/host/LumraManager.h"

#include "game/host/LumraAds.h"
#include "game/host/LumraBannerAd.h"
#include "game/host/LumraInterstitialAd.h"
#include "game/host/LumraWallAd.h"

LumraManager* LumraManager::getInstance()
{
    static LumraManager* instance = new LumraManager();
    return instance;
}

lumra::LumraAds* LumraManager::getLumraAds()
{
    return lumra::LumraAds::getLumraAds();
}

lumra::LumraBannerAd* LumraManager::getLumraBannerAd()
{
    return lumra::LumraBannerAd::getLumraBannerAd();
}

lumra::LumraInterstitialAd* LumraManager::getLumraInterstitialAd()
{
    return lumra::LumraInterstitialAd::getLumraInterstitialAd();
}

lumra::LumraWallAd* LumraManager::getLumraWallAd()
{
    return lumra::LumraWallAd::getLumraWallAd();
}
