#include "game/shop/GiftChargeLayer.h"

#include "game/shop/GiftChargeData.h"

bool GiftChargeLayer::isViewToShow()
{
    return GiftChargeData::sharedManager()->isViewToShow();
}

bool GiftChargeLayer::isPageToShow(int index)
{
    return GiftChargeData::sharedManager()->isPageToShow(index);
}

bool GiftChargeLayer::isGiftToShow(int id)
{
    return GiftChargeData::sharedManager()->isGiftToShow(id);
}

int GiftChargeLayer::getHeroGiftByRoleId(const std::string& roleId)
{
    return GiftChargeData::sharedManager()->getHeroGiftByRoleId(roleId);
}
