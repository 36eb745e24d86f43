#pragma once

namespace lumra {
class LumraAds;
class LumraBannerAd;
class LumraInterstitialAd;
class LumraWallAd;
}

// The advertising SDK's native side: the debug flag and the four ad formats.
class LumraManager {
public:
    static LumraManager* getInstance();

    lumra::LumraAds* getLumraAds();
    lumra::LumraBannerAd* getLumraBannerAd();
    lumra::LumraInterstitialAd* getLumraInterstitialAd();
    lumra::LumraWallAd* getLumraWallAd();

    void setIsDebug(bool debug) { m_debug = debug; }
    bool isDebug() const { return m_debug; }
    void destory() {}

private:
    LumraManager() = default;

    bool m_debug = false;
};
