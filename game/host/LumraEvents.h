/*
 * Interfaces through which the game hears of rewards, and of ads being shown, closed, clicked,
 * loaded or failing. LumraAds calls the reward interface directly; the banner and interstitial
 * ones are called through the member pointers given to LumraAdFormat, which still reach the
 * listener's override. Both callers hold the listener as a plain pointer and never delete it.
 */
#pragma once

#include <string>

namespace lumra {

// Listener interfaces of the advertising SDK; the game's listener hears them on the main thread.
class LumraAdsRewardEvent {
public:
    virtual ~LumraAdsRewardEvent() = default;
    // The empty body makes overriding optional. The strings arrive by reference, so a listener
    // that needs them later must copy them.
    virtual void lumraAdsRewardEvent(const std::string& mark, int amount, const std::string& extra,
                                     const std::string& rewardId)
    {
        (void)mark, (void)amount, (void)extra, (void)rewardId;
    }
};

class LumraWallAdEvent {
public:
    virtual ~LumraWallAdEvent() = default;
    virtual void wallAdErrorEvent(const std::string& mark, const std::string& message, int code)
    {
        (void)mark, (void)message, (void)code;
    }
    virtual void wallAdShowEvent(const std::string& mark) { (void)mark; }
    virtual void wallAdCloseEvent(const std::string& mark) { (void)mark; }
    virtual void wallAdClickEvent(const std::string& mark) { (void)mark; }
    virtual void wallAdLoadEvent(const std::string& mark) { (void)mark; }
};

class LumraInterstitialAdEvent {
public:
    virtual ~LumraInterstitialAdEvent() = default;
    // Pure virtual, unlike the wall events: an interstitial listener has to implement all five,
    // even those it ignores.
    virtual void interstitialAdErrorEvent(const std::string& mark, const std::string& message, int code) = 0;
    virtual void interstitialAdShowEvent(const std::string& mark) = 0;
    virtual void interstitialAdCloseEvent(const std::string& mark) = 0;
    virtual void interstitialAdClickEvent(const std::string& mark) = 0;
    virtual void interstitialAdLoadEvent(const std::string& mark) = 0;
};

class LumraBannerAdEvent {
public:
    virtual ~LumraBannerAdEvent() = default;
    virtual void bannerAdErrorEvent(const std::string& mark, const std::string& message, int code) = 0;
    virtual void bannerAdShowEvent(const std::string& mark) = 0;
    virtual void bannerAdCloseEvent(const std::string& mark) = 0;
    virtual void bannerAdLoadEvent(const std::string& mark) = 0;
    virtual void bannerAdClickEvent(const std::string& mark) = 0;
};

} // namespace lumra
