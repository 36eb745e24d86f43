#pragma once

#include <string>

// The grants of the host's payment and gift-code answers (InterfaceManager::payCallBack and
// ckdCallBack hand them over through ShopHooks). A payment is granted by what it paid for: the
// weekly pack (payload "223"), a gift pack or the festival gift by product id, else the shop
// catalogue's item of the product; an answer no purchase waits for (a replay) grants nothing.
class PurchaseGrants {
public:
    // Payment types: 0 and 100000 (a rewarded video) tell the main menu, 1 adds the money to the
    // recharge totals.
    static const int kPayAdware = 0;
    static const int kPayRecharge = 1;
    static const int kPayRewardedVideo = 100000;

    static void payCallBack(bool ok, const std::string& productId, const std::string& payload, int money,
                            int type);
    // data: entries "id_count" separated by ";"; message: what to show when it failed.
    static void ckdCallBack(bool ok, const std::string& data, const std::string& message);

    PurchaseGrants() = delete;

private:
    static void grantWeeklyPack();
    static void grantGiftPack(const std::string& productId);
    static void grantFestivalGift(const std::string& productId);
    // The catalogue's item of the product when the payload names it; false when refused.
    static bool grantPlain(const std::string& productId, const std::string& payload, int& itemId, int& count);
    static void finishPlain(bool granted, const std::string& productId, int itemId, int count, int type);
    static void countVideo();
};
