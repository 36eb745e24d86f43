#pragma once

#include <string>

namespace lumra {

// One operation per static Java method of the SDK's four classes. A missing class or method is
// skipped with an error line; isLoaded then answers false.
class LumraAndroidFun {
public:
    static const char* const kAdsClass;
    static const char* const kBannerClass;
    static const char* const kInterstitialClass;
    static const char* const kWallClass;

    static LumraAndroidFun* getInstance();

    void initAds(const std::string& applicationId, bool debug);
    void setAdsDebug(bool debug);
    void setAdsUserMark(const std::string& mark);
    void finishAdsReward(const std::string& rewardId);

    void initBannerAd(const std::string& placementId);
    void setBannerAdMark(const std::string& mark);
    bool isBannerLoaded();
    void bannerShow();
    void bannerClose();
    void setBannerGravity(int gravity);

    void initInterstitialAd(const std::string& placementId);
    void setInterstitialMark(const std::string& mark);
    bool isInterstitialLoaded();
    void interstitialShow();

    void initWallAd(const std::string& placementId);
    void setWallAdMark(const std::string& mark);
    bool isWallLoaded();
    void WallShow();

private:
    LumraAndroidFun() = default;
};

} // namespace lumra
