/*
 * Declares the single rewarded-ads object, which turns requests into Java calls and hands rewards
 * to a listener.
 */
#pragma once

#include "game/host/LumraEvents.h"

#include <jni.h>

#include <string>

namespace lumra {

// Rewarded ads of the SDK.
class LumraAds {
public:
    static LumraAds* getLumraAds();

    void initWithAndroid(JavaVM* vm, const std::string& applicationId, bool debug);
    void setDebug(bool debug);
    void setUserMark(const std::string& mark);
    void finishReward(const std::string& rewardId);
    // Not owned.
    void setRewardEvent(LumraAdsRewardEvent* listener) { m_listener = listener; }

    void getReward(const std::string& mark, int amount, const std::string& extra, const std::string& rewardId);

private:
    LumraAds() = default;

    // Null until setRewardEvent is called; whoever sets a listener must keep it alive or set null
    // before destroying it.
    LumraAdsRewardEvent* m_listener = nullptr;
};

} // namespace lumra
