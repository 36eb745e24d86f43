/*
 * Sends the rewarded-ad requests on to the SDK's Java class through LumraAndroidFun and passes an
 * incoming reward to the one registered listener.
 */
#include "game/host/LumraAds.h"

#include "game/host/LumraAndroidFun.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

namespace lumra {

LumraAds* LumraAds::getLumraAds()
{
    static LumraAds* instance = new LumraAds();
    return instance;
}

void LumraAds::initWithAndroid(JavaVM* vm, const std::string& applicationId, bool debug)
{
    // The VM comes first: initAds looks up its Java method through the bridge, which has no
    // environment until a VM is set.
    JniBridge::setJavaVM(vm);
    LumraAndroidFun::getInstance()->initAds(applicationId, debug);
    lumraLogDebug("lumraTest123::LumraAds::initWithAndroid4");
}

void LumraAds::setDebug(bool debug)
{
    LumraAndroidFun::getInstance()->setAdsDebug(debug);
}

void LumraAds::setUserMark(const std::string& mark)
{
    LumraAndroidFun::getInstance()->setAdsUserMark(mark);
}

void LumraAds::finishReward(const std::string& rewardId)
{
    LumraAndroidFun::getInstance()->finishAdsReward(rewardId);
}

void LumraAds::getReward(const std::string& mark, int amount, const std::string& extra, const std::string& rewardId)
{
    const bool debug = LumraManager::getInstance()->isDebug();
    // Without a listener the reward goes no further than the debug line; it is not kept for a
    // listener set later.
    if (!m_listener) {
        if (debug) {
            lumraLogDebug("未设置领奖回调 %s-%d-%s-%s", mark.c_str(), amount, extra.c_str(), rewardId.c_str());
        }
        return;
    }
    if (debug) {
        lumraLogDebug("领奖回调 %s-%d-%s-%s", mark.c_str(), amount, extra.c_str(), rewardId.c_str());
    }
    m_listener->lumraAdsRewardEvent(mark, amount, extra, rewardId);
}

} // namespace lumra
