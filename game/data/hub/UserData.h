#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class BackPackData;
class PlayerData;
class RoleData;

// The currencies as memory holds them (masked amounts, and the ids that have a saved row).
struct HeldCurrencies {
    std::map<int32_t, int64_t> amounts;
    std::set<int32_t> rows;
};

// One entry of the save's daily task text.
struct TaskInfo {
    std::string id;
    int progress = 0;
    int state = 0;
};

// The player's save: owns the save database "rvq.plist" and keeps in memory what the game reads
// often. Every change is written to the database when it is made. When the save cannot be opened
// the game goes on with what is in memory; the failure is logged once.
class UserData : public engine::Ref {
public:
    static UserData* create();

    // The start-up sequence: prepare, open and migrate the file, create a new player's rows, load.
    virtual bool init();
    ~UserData() override;

    virtual sqlite3* getUserInfoDB();
    virtual RoleData* getRoleData();
    virtual BackPackData* getBackPackData();
    virtual engine::Array* getPlayers();
    virtual int getEquipPackNum();
    virtual void setEquipPackNum(int value);
    virtual engine::Array* getArrayRoleData();
    virtual std::string getGuided();
    virtual int getRechareTotal0();
    virtual int getRechareTotal1();
    virtual int getIsReceiveGift0();
    virtual int getIsReceiveGift1();
    virtual std::string getSevenGiftTime();
    virtual void setSevenGiftTime(const std::string& value);
    virtual int getSevenGiftIndex();
    virtual void setSevenGiftIndex(int value);
    virtual int getIsFestivalGift();
    virtual int getIsChristmasGift();
    virtual std::string getTaskTime();
    virtual void setTaskTime(const std::string& value);
    virtual std::string getTaskCount();
    virtual void setTaskCount(const std::string& value);
    virtual std::string getTaskData();
    virtual void setTaskData(const std::string& value);
    virtual std::string getSevenGiftTime1();
    virtual void setSevenGiftTime1(const std::string& value);
    virtual int getSevenGiftIndex1();
    virtual void setSevenGiftIndex1(int value);
    virtual std::string getGiftChargeData();
    virtual std::string getOskraGiftTime();
    virtual void setOskraGiftTime(const std::string& value);
    virtual int getOskraGiftIndex();
    virtual void setOskraGiftIndex(int value);
    virtual int getOskraGiftVersion();
    virtual void setOskraGiftVersion(int value);

    // Whether the save database opened; false means changes live in memory only.
    bool isSaveWorking() const { return m_userInfoDB != nullptr; }

    // The player row.
    std::string getSqlResult(const std::string& column);
    // False when the write failed (logged once by DBUtil) or there is no working save.
    bool updateData(const std::string& column, const std::string& value, const std::string& type);
    // The save file's path ("" without one), with every commit written into the file itself.
    std::string getUserDataPath();

    // Progress per mission type; -1 is the hub's current type.
    std::string getMissionByType(int type);
    std::string getMission();
    std::string getChapter(int type);
    void setMission(const std::string& id, int type);
    void setChapter(const std::string& id, int type);
    std::string nextMission();

    // Currencies, held masked. A change asked to be saved whose write fails is undone in memory
    // too, so that memory never holds what the save lost; the three answer false then (and
    // addVirNumber when its total would not be above 0). No change takes an amount above
    // kVirCeiling: a set or an add stops there (an amount already above it stays as it is).
    static constexpr int64_t kVirCeiling = 2000000000;
    double getVirNumber(int id);
    // The whole amount; getVirNumberInt holds it within an int.
    int64_t getVirAmount(int id);
    int getVirNumberInt(int id);
    // Whether adding the amount keeps the currency at or below the ceiling.
    bool fitsVirNumber(int id, int64_t amount);
    bool hasVirNumber(int id, int64_t amount);
    bool setVirNumber(int id, int64_t amount, bool save);
    bool addVirNumber(int id, int64_t amount, bool save);
    // Spends and, when the spend held, sends the analytics event "mission_cost".
    bool subVirNumber(int uiId, int id, int64_t amount, bool save);
    std::string getVirNumberString(int id);
    void initVirtualItemData();
    // For a transaction that is rolled back: the currencies before it, and the player row
    // read again from the save.
    HeldCurrencies heldCurrencies() const;
    void restoreCurrencies(const HeldCurrencies& held);
    void reloadUserRow();

    // Tasks.
    std::vector<TaskInfo> parserTaskInfo();
    void finishTask(int requirementType, const std::string& value);
    bool saveTaskData();

    // The counters of the player row below change in memory only when their write held (or
    // without a working save); each answers whether it did.
    // Purchases and exchanges.
    bool saveChargeCountData(const std::string& productId);
    bool addConvertCount(int id, int n);
    int getConvertCount(int id);
    bool addRechareTotal(int money);
    bool saveGiftChargeData(const std::string& text);
    std::string getChargeCountData() const { return m_chargeCountData; }
    std::string getConvertData() const { return m_convertData; }
    int getConvertVersion() const { return m_convertVersion; }

    // Claimed gifts.
    bool saveReceive0();
    bool saveReceive1();
    bool saveFestivalGift();
    bool saveChristmasGift();

    // Event resets by the version of the event's configuration string.
    void resetGiftData0();
    void resetGiftData1();
    void resetSevenGiftData();
    void resetSevenGiftData1();
    void resetFestivalGiftData();
    void resetChristmasGiftData();
    void resetConvertData();
    void resetOskraGiftData();

    // Partner gift calendar.
    void initOskraGift();
    void initOskraGiftData();
    bool updateOskraGiftData();

    int getSeasonAwardData();
    bool setSeasonAwardData(int value);
    bool saveGuideToDataBase(const std::string& text);

    // Achievements.
    void dealAchievementsCountData(int type, int value);
    int addlAchievementsCountData(int type, int value);
    bool isUnlockAchievements(const std::string& key);
    void unlockAchievements(const std::string& key, const std::string& id,
                            const std::string& description);
    void compareAchievementsStatusData(const std::string& list);
    std::string getAchievementsCountData() const { return m_achievementsCountData; }
    std::string getAchievementsStatusData() const { return m_achievementsStatusData; }

    // The key/value table `other`.
    void initOtherDB();
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    int getIntForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key, float defaultValue);
    bool getBoolForKey(const std::string& key, bool defaultValue);
    void setStringForKey(const std::string& key, const std::string& value);
    void setIntForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setBoolForKey(const std::string& key, bool value);

    // Heroes.
    void initRolesData();
    void resetHeroStar();
    void initPlayersData();
    engine::Array* sortByLv(engine::Array* roles);
    void sortPlayersByLv();
    RoleData* getRoleDataByID(const std::string& id);
    int getPlayerDataIndexById(const std::string& id);
    void addExp(int amount);
    // The level no hero passes ("max_level" of the game configuration).
    int getMaxLevel() const { return m_maxLevel; }
    void updateExpToDataBase();
    void setPlayerLv(int lv);

    UserData();

private:
    void initDB();
    void checkUserTable();
    void initStartData();
    void initStartRoles();
    void initData();
    // Without a working save: the catalogue's heroes with their starting values, in memory.
    void addCatalogueRoles(engine::Array* roles);
    void loadUserRow();
    // Writes the columns of the player row in one transaction; true when every write held, or
    // without a working save (the run then keeps its changes in memory only).
    bool writeColumns(const std::vector<std::pair<std::string, std::string>>& columns);
    // The field takes the value only when its column's write held.
    bool storeText(const std::string& column, std::string& field, const std::string& value);
    bool storeInt(const std::string& column, int& field, int value);
    // The stored (masked) amount into the currency's row, made when missing.
    bool writeVirNumber(int id, int64_t stored);
    int64_t cappedAmount(int id, int64_t amount);
    // The version of the configuration when it is usable and not the current one.
    bool newVersionOf(const std::string& config, size_t least, int current, int& version);
    bool hasOtherRow(const std::string& key);
    int resolveType(int type);
    void gainExp(PlayerData* player, int amount);

    sqlite3* m_userInfoDB = nullptr;
    RoleData* m_roleData = nullptr;
    BackPackData* m_backPackData = nullptr;
    engine::Array* m_players = nullptr;
    int m_equipPackNum = 1;
    engine::Array* m_arrayRoleData = nullptr;
    std::string m_guided;
    int m_rechareTotal0 = 0;
    int m_rechareTotal1 = 0;
    int m_isReceiveGift0 = 0;
    int m_isReceiveGift1 = 0;
    std::string m_sevenGiftTime;
    int m_sevenGiftIndex = 0;
    int m_isFestivalGift = 0;
    int m_isChristmasGift = 0;
    std::string m_taskTime;
    std::string m_taskCount;
    std::string m_taskData;
    std::string m_sevenGiftTime1;
    int m_sevenGiftIndex1 = 0;
    std::string m_giftChargeData;
    std::map<int32_t, int64_t> m_virtualItems;
    std::set<int32_t> m_virtualItemRows;
    int m_giftVersion0 = 0;
    int m_giftVersion1 = 0;
    int m_sevenGiftVersion = 0;
    int m_festivalGiftVersion = 0;
    int m_christmasGiftVersion = 0;
    int m_sevenGiftVersion1 = 0;
    std::string m_chargeCountData;
    std::string m_achievementsCountData;
    std::string m_achievementsStatusData;
    int m_convertVersion = 0;
    std::string m_convertData;
    std::map<int, std::string> m_missions;
    std::map<int, std::string> m_chapters;
    int m_maxLevel = 60;
    std::string m_oskraGiftTime;
    int m_oskraGiftIndex = -1;
    int m_oskraGiftVersion = 0;
};
