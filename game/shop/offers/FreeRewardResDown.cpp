/*
 * Connects the host's offer list, the picture downloads and the claim counter in one object that
 * lives for the whole run. startDownRes asks the host, receiveData stores the answer and starts
 * the missing downloads, and the image notifications then reach onPictureEnd until the last
 * picture has ended. Claims run apart from this: claimReward counts one up and takeClaim counts
 * one down.
 */
#include "game/shop/offers/FreeRewardResDown.h"

#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"

FreeRewardResDown* FreeRewardResDown::getInstance()
{
    static FreeRewardResDown* holder = new FreeRewardResDown();
    return holder;
}

FreeRewardResDown::FreeRewardResDown()
{
    VZLeakUtils::share()->addClass("FreeRewardResDown");
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Success and failure share one handler, so a failed picture also leaves the waiting list.
    for (const char* name : {"EVENT_IMG_DOWNLOAD_SUCC", "EVENT_IMG_DOWNLOAD_FAIL"}) {
        center->addObserver(this, callfuncO_selector(FreeRewardResDown::onPictureEnd), name, nullptr);
    }
}

FreeRewardResDown::~FreeRewardResDown()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("FreeRewardResDown");
}

void FreeRewardResDown::startDownRes()
{
    InterfaceManager::queryFreeRewardObjs();
}

void FreeRewardResDown::receiveData(const std::string& json)
{
    if (m_received) {
        return;
    }
    m_picturesLoaded = false;
    m_received = true;
    if (!readFreeRewardList(json, m_offers)) {
        return;
    }
    // With nothing to download no notification would follow, so a count of 0 sets the flag here.
    m_picturesLoaded = m_pictures.requestMissing(m_offers) == 0;
}

bool FreeRewardResDown::isShowFreeReward() const
{
    return !m_received || !m_offers.empty();
}

void FreeRewardResDown::onPictureEnd(engine::Ref* name)
{
    if (auto* base = dynamic_cast<engine::String*>(name)) {
        if (m_pictures.finish(base->getString())) {
            m_picturesLoaded = true;
        }
    }
}

void FreeRewardResDown::claimReward(const std::string& appId)
{
    ++m_claimsWaiting;
    InterfaceManager::doFreeRewardGet(appId);
}

bool FreeRewardResDown::takeClaim()
{
    if (m_claimsWaiting < 1) {
        return false;
    }
    --m_claimsWaiting;
    return true;
}
