/*
 * Returns advertising settings fixed at compile time; the #ifndef defaults apply only to macros
 * the build leaves undefined.
 */
#include "game/host/AdSettings.h"

#ifndef QV_AD_APPLICATION_ID
#define QV_AD_APPLICATION_ID "1000000000000001"
#endif
#ifndef QV_AD_WALL_ID
#define QV_AD_WALL_ID "1000000000000002"
#endif
#ifndef QV_AD_REWARD_PLACEMENT
#define QV_AD_REWARD_PLACEMENT "1000000000000003"
#endif
#ifndef QV_AD_DEBUG
#define QV_AD_DEBUG 0
#endif

std::string AdSettings::applicationId()
{
    return QV_AD_APPLICATION_ID;
}

std::string AdSettings::wallId()
{
    return QV_AD_WALL_ID;
}

std::string AdSettings::rewardPlacementId()
{
    return QV_AD_REWARD_PLACEMENT;
}

std::string AdSettings::wallMark()
{
    return "WallAdTest";
}

bool AdSettings::debug()
{
    // Any nonzero value turns debug on, so the macro must expand to a number.
    return QV_AD_DEBUG != 0;
}
