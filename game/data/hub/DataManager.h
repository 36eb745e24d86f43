#pragma once

#include "game/common/DataProperty.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <sys/time.h>
#include <map>
#include <string>
#include <vector>

// The data hub: the static-data database, the player's save and the run-time selections that
// pass between the screens and the battle. Created by the first shareDataManager(), which copies
// the packaged static-data database over the writable copy, opens it with the database key and
// loads the save; a start without the static-data database ends the process.
class BackPackItemData;
class ItemData;
class MissionSelectHeroData;
namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine
class PlayerData;

// A friend's end-mode score: score, name, a second text and a number.
struct FriendEndModeScoreData {
    int score = 0;
    std::string name;
    std::string text;
    int number = 0;
};

class DataManager : public engine::Ref {
public:
    static DataManager* shareDataManager();
    virtual bool init();

    // Copies the packaged static-data database to the writable directory and opens it there.
    bool initDBData();
    // Copies the packaged static-data database over the writable copy (every start).
    bool updateDBByAppVersion();

    // Where the running app version comes from (the host's answer; replaceable for tests).
    static void setAppVersionReader(std::function<std::string()> reader);

    QV_PROPERTY_READONLY(sqlite3*, GameInfoDB)
    QV_PROPERTY_READONLY(UserData*, UserData)
    QV_PROPERTY(std::vector<std::string>, SelectRoles)
    QV_PROPERTY(int, CurrentMissionType)
    QV_PROPERTY_RETAIN(VZMissionData, CurrentMissionData)
    QV_PROPERTY_RETAIN(MissionSelectHeroData, MissionSelectHeroData)
    QV_PROPERTY(bool, ISTestHero)
    QV_PROPERTY(int, CurrentRoleIndex)
    QV_PROPERTY(int, CurrentEquipPage)
    QV_PROPERTY(int, CurrentOKEquipPage)
    QV_PROPERTY(int, EquipUIType)
    QV_PROPERTY(bool, ISBGMusic)
    QV_PROPERTY(bool, ISSoundEffect)
    QV_PROPERTY_RETAIN(RoleData, TempRoleData)
    QV_PROPERTY_RETAIN(RoleInfoItemData, TempBuyRoleInfoData)
    QV_PROPERTY(int, EndModeFightScore)
    QV_PROPERTY(int, EndModeMaxFightScore)
    QV_PROPERTY(int, EndModeMyRankingNum)
    QV_PROPERTY(int, EndModeMyStartRankingNum)
    QV_PROPERTY(std::string, EndModeMyName)
    QV_PROPERTY(std::string, EndModeMyIconName)
    QV_PROPERTY(std::string, ActivityData1)
    QV_PROPERTY(std::string, ActivityData2)
    QV_PROPERTY(std::string, SevenGiftData)
    QV_PROPERTY(std::string, FestivalGiftData)
    QV_PROPERTY(std::string, ChristmasData)
    QV_PROPERTY(std::string, ConvertData)
    QV_PROPERTY(std::string, LotterytData)
    QV_PROPERTY(std::string, OskralGiftData)
    QV_PROPERTY(std::string, SeasonNowData)
    QV_PROPERTY(double, ServerTime)
    QV_PROPERTY(bool, HasServerTime)
    QV_PROPERTY(std::string, SevenGiftData1)
    QV_PROPERTY(std::string, UpStarRoleId)
    QV_PROPERTY(std::string, HeroCopyRoleId)
    QV_PROPERTY(std::string, HeroCopyTime)
    QV_PROPERTY(bool, IsGetTime)
    QV_PROPERTY(int, Day)
    QV_PROPERTY(std::string, CurDay)
    QV_PROPERTY(bool, IsLoadHttpImg)
    QV_PROPERTY(int, FightingNumber)
    QV_PROPERTY(std::string, Discountpacks)
    QV_PROPERTY(std::string, ActivityImg)
    QV_PROPERTY(std::string, DiscountpacksImg)
    QV_PROPERTY(std::string, OskraGiftData)
    QV_PROPERTY(int, GuideType)
    QV_PROPERTY(bool, UpdateBefore2)

public:
    // The current mission and chapter id of a mission type (-1: the current type); empty when
    // never set.
    void setCurrentMission(const std::string& missionId, int type);
    std::string getCurrentMission(int type) const;
    void setCurrentChapter(const std::string& chapterId, int type);
    std::string getCurrentChapter(int type) const;

    // Empties the selection; a line-up that is set is emptied and saved too.
    void clearSelectRoles();
    // Moves every entry equal to the id to the front and saves the line-up; whether it was there.
    bool updateFirestRoles(const std::string& heroId);
    // The owned hero shown on the hero screens, at an index, or by id (none when not owned).
    PlayerData* getCurrentPlayer();
    PlayerData* getPlayerDataByIndex(int index);
    PlayerData* getPlayerDataByID(const std::string& heroId);
    // The backpack entries among the dictionary's values, in its order.
    engine::Array* sortItems(engine::Dictionary* items);
    // The wall clock (engine::Clock, which tests set) as seconds and microseconds.
    timeval getSystemTime();
    // Takes units of the item out of its loose backpack rows, row by row; worn ones stay. False
    // when the save refused a removal or the loose rows held fewer units.
    bool removeBackItem(int itemId, int count);

    // Whether the player can pay: a currency for ids up to 100, loose backpack units above. When
    // short it says so (a toast for items) or, with showTips, has the shop offer the matching
    // top-up screen with sourceUiId as that screen's source id (ShopHooks::offerTopUp).
    bool isEnoughVirNumber(int sourceUiId, int id, int64_t amount, bool showTips = true, int tipsValue = 0);
    // Loose units of the item (rows not worn by a hero).
    int getBackPackItemNum(int itemId);
    bool isEnoughBackPackItemNum(int itemId, int amount);
    // Grants every "type,id,amount" entry of the ";"-separated text; answers the "获得..." line. An
    // entry that would carry a currency past its ceiling is skipped.
    std::string addReward(const std::string& rewardText);
    // Adds the item's amount to its currency (ids up to 99) or puts the item into the backpack.
    // False when the save refused the change.
    bool grantItem(ItemData* item);
    // Makes the hero of a save row owned: the owned flag is saved first and only a kept write (or
    // a run without a save file) makes the hero owned in memory and joins him to the owned
    // players. False when the save refused the write.
    bool ownHero(RoleData* role);

    // Activity images of the remote setting "activity_res": "clean" deletes the default ones,
    // otherwise each URL missing from the writable directory is fetched.
    void downloadActivityResources();
    // Fetches one image into the writable directory as name + ".png"; posts
    // "EVENT_IMG_DOWNLOAD_SUCC" with the name when it loads, "EVENT_IMG_DOWNLOAD_FAIL" with the
    // name when the download fails or the file does not load. False, requesting nothing, for a
    // name that may not become a file name.
    bool requestHttpImgUrl(const std::string& url, const std::string& name);
    static bool checkImgIsEnabledByFileName(const std::string& path);
    void onHttpImgRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // Friends' end-mode scores shown during an end-mode battle (nothing fills them yet).
    std::vector<FriendEndModeScoreData> getFriendEndModeScoreDatas() const;
    void setFriendEndModeScoreDatas(const std::vector<FriendEndModeScoreData>& scores);
    void AddFriendEndModeScoreData(const FriendEndModeScoreData& score);
    void ClearFriendEndModeScoreData();

    // Advances the server clock while it holds a time the host reported.
    void updateServerTime(float dt);
    // The server time in whole seconds for the screens and records that count with it; 0 for a
    // clock that holds no time a host answer can give (years 2000 to 9999).
    long long getServerSeconds();

    // Sell price of an item at a level: its price plus 0.7 x the equipment term
    // trunc(trunc(L x base price x modulus) + base price x (L - 1) x L x 0.5).
    int getSellPrice(int itemId, int level) const;
    int getSellPrice(BackPackItemData* item) const;

    DataManager();
    ~DataManager() override;

private:
    int typeOf(int type) const;
    void checkAppVersion();
    std::string grantHero(int heroId);
    std::string grantSoulStone(RoleData* role);
    // Stores a downloaded image as tag + ".png"; true when it loads.
    static bool storeImage(const std::string& tag, engine::HttpResponse* response);

    std::vector<FriendEndModeScoreData> m_friendEndModeScoreDatas;
    std::map<int, std::string> m_currentMissions;
    std::map<int, std::string> m_currentChapters;
};
