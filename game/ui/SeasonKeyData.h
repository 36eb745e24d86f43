#pragma once

#include "game/data/UserDataBase.h"

// Why the season chest-key count changed; posted with the change notification.
enum SAVE_CHEST_KEY_TYPE { kSaveKeyBuy = 0, kSaveKeyRefill = 1, kSaveKeyReward = 2, kSaveKeySpend = 3 };

// Temporary: the least of the season tower's chest-key store that the message boxes use (the
// key price, the stored count and saving it with its notification), until the tower modes are
// built. The refill timer is not kept here.
class SeasonKeyData : public UserDataBase {
public:
    static SeasonKeyData* sharedManager();

    // The price of one key in diamonds.
    int getKeyCost();
    // The stored count, or the maximum when nothing is stored yet.
    int getTotalKeyCount();
    void saveKeyCount(int count, SAVE_CHEST_KEY_TYPE reason, bool notify);

private:
    SeasonKeyData();
};
