#pragma once

#include "game/shop/store/OwedPurchases.h"

#include <string>

// The grants of the host's payment and gift-code answers (InterfaceManager::payCallBack and
// ckdCallBack hand them over through ShopHooks).
// - A store answer is granted by what it paid for: the weekly pack (payload "223"), a gift pack
//   or the festival gift by product id, else the shop catalogue's item of the product. Only an
//   answer a purchase waits for (PurchaseLedger) grants, once; the taking of that purchase, the
//   grant and its bookkeeping are one transaction of the save. An answer whose record cannot be
//   read, or whose grant did not hold, is owed (OwedPurchases) and the player is told; owed
//   answers are granted at the next answer or city entry that finds the save working.
// - A rewarded-video answer (type 100000) is no purchase: it completes the placement that waits
//   for a video, once, and never grants a store product.
class PurchaseGrants {
public:
    // Payment types: 0 tells the main menu, 1 adds the money to the recharge totals, 100000 is a
    // rewarded video.
    static const int kPayAdware = 0;
    static const int kPayRecharge = 1;
    static const int kPayRewardedVideo = 100000;

    static void payCallBack(bool ok, const std::string& productId, const std::string& payload, int money,
                            int type);
    // data: entries "id_count" separated by ";"; message: what to show when it failed.
    static void ckdCallBack(bool ok, const std::string& data, const std::string& message);
    // Grants what is owed as far as the save takes it now; the rest stays owed.
    static void grantOwed();

    PurchaseGrants() = delete;

private:
    enum class Outcome { Granted, Owed, NotWaited };
    // The catalogue item and count of a plain grant, shown once it is kept.
    struct PlainGrant {
        int itemId = 0;
        int count = 0;
    };

    static void videoAnswer(const std::string& productId);
    static Outcome grantAnswer(const PaidAnswer& answer);
    static void owe(const PaidAnswer& answer);
    static bool grantPaid(const PaidAnswer& answer, PlainGrant& plain);
    static bool keepBooks(const PaidAnswer& answer);
    static void afterGrant(const PaidAnswer& answer, const PlainGrant& plain);
    static bool grantWeeklyPack();
    static bool grantGiftPack(const std::string& productId);
    static bool grantFestivalGift(const std::string& productId);
    // The catalogue's item of the product when the payload names it; false when refused.
    static bool grantPlain(const std::string& productId, const std::string& payload, PlainGrant& plain);
    static void countVideo();
    // One "id_count" entry of a gift code: appends its name and count to the text when granted.
    static bool grantCodeEntry(const std::string& entry, std::string& text);
};
