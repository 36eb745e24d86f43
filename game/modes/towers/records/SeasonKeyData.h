#pragma once

#include "game/data/hub/UserDataBase.h"

#include <string>

// Why the season chest-key count changed; posted with "EVENT_SEASON_KEY_CHANGE".
enum SAVE_CHEST_KEY_TYPE { kSaveKeyBuy = 0, kSaveKeyRefill = 1, kSaveKeyReward = 2, kSaveKeySpend = 3 };

// The season chest keys (save table "season_key"): the count held ("9999") and the refill timer,
// the server time at which the running refill period started ("SEASON_CHEST_TIME", -1 when none
// runs) and the seconds left until the next key ("SEASON_CHEST_LAST"). One key comes back every
// refill period, the key refill time minus 1 s, until the maximum is reached; a new player holds
// the maximum. Also the current season ("SEASON_NOW_INDEX"). Times are stored as exact decimal
// texts.
class SeasonKeyData : public UserDataBase {
public:
    static constexpr long long kNoRefill = -1;

    static SeasonKeyData* sharedManager();

    // Creates the table when missing, then reads the stored timer.
    bool init() override;

    virtual long long getSaveTime() const { return m_saveTime; }
    virtual void setSaveTime(long long value) { m_saveTime = value; }
    virtual double getRemainTime() const { return m_remainTime; }
    virtual void setRemainTime(double value) { m_remainTime = value; }

    // The stored count, or the maximum when nothing is stored yet.
    int getTotalKeyCount();
    bool hasNewKey();
    bool hasFullKey();
    // From the season data file, read once: the refill time in seconds ("chest_key", "time",
    // default 3600), the maximum ("max", 10), the price in diamonds ("cost", 10) and the bag size the
    // bag screen shows ("chest_amount", "amount", 50).
    int getKeyRestTime();
    int getKeyMax();
    int getKeyCost();
    int getChestMax();
    // Seconds from one refilled key to the next: the refill time minus 1, at least 1 s; a refill
    // time under 2 s gives the default period instead, with a log line.
    int getRefillPeriod();

    int getCurrentSeason();
    bool setCurrentSeason(int season);

    // Stores the count and starts or stops the refill timer; false (nothing posted, the timer left
    // alone) when the count could not be stored.
    bool saveKeyCount(int count, SAVE_CHEST_KEY_TYPE reason, bool notify);
    // One key bought for the price in diamonds (spent for the screen uiId): the key and the
    // spending are one transaction of the save, so neither stays without the other; false when
    // the save did not keep it.
    bool buyKey(int uiId, int price);
    // Credits the keys earned since the refill period started.
    void checkSaveTime(long long serverTime);
    // The bag screen's countdown reached 0: one key more; false without server time.
    bool resetKeyFinish();
    bool saveSaveTime(const std::string& caller);
    bool saveRemainTime(const std::string& caller);

    // A random line of the season data file's "seasonChestDialog" or "seasonChestFulDialog",
    // localised; "dailyDialog_1" or "packFullDialog_1" when the section cannot be read.
    std::string getGirlRandomDialog();
    std::string getFullRandomDialog();

private:
    SeasonKeyData();

    // Sets and stores both timer values.
    void storeTimer(long long saveTime, double remainTime, const std::string& caller);
    int readConfig(const char* section, const char* key, const char* def, int& cache);
    std::string randomDialog(const char* section, const char* fallback);

    long long m_saveTime = kNoRefill;
    double m_remainTime = -1.0;
    int m_keyRestTime = -1;
    int m_keyMax = -1;
    int m_keyCost = -1;
    int m_chestMax = -1;
};

// The drops of season chests in battle: item ids 8000 to 8999.
bool isSeasonChest(int itemId);
// An item of the current season's equipment: season x 100 + 10000 to season x 100 + 10099.
bool isCurrentSeasonEquip(int itemId, bool log);
