#pragma once

#include <string>

// The advertising SDK's settings of this build (CMake cache variables QV_AD_APPLICATION_ID,
// QV_AD_WALL_ID, QV_AD_REWARD_PLACEMENT, QV_AD_DEBUG).
class AdSettings {
public:
    static std::string applicationId();
    static std::string wallId();
    // The placement whose rewards are the menu's free diamonds.
    static std::string rewardPlacementId();
    // The offer wall's mark.
    static std::string wallMark();
    // Whether the SDK runs in its debug mode: only when the build says so.
    static bool debug();

    AdSettings() = delete;
};
