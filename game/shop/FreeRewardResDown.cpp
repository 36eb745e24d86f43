/*
 * Sends the offer query to the host and keeps the text that receiveData is given. A later answer
 * replaces the earlier one, and the received flag is set even when the text is empty.
 */
#include "game/shop/FreeRewardResDown.h"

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
}

FreeRewardResDown::~FreeRewardResDown()
{
    VZLeakUtils::share()->removeClass("FreeRewardResDown");
}

void FreeRewardResDown::startDownRes()
{
    InterfaceManager::queryFreeRewardObjs();
}

void FreeRewardResDown::receiveData(const std::string& json)
{
    m_data = json;
    m_received = true;
}
