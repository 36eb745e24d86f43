/*
 * Holds the game's shared state in one hub that is built by the first shareDataManager() call.
 * Start-up asks for the packaged static database to be copied to the writable directory, opens it
 * read-only and unlocks it, then loads the player record, fills the current missions and chapters,
 * compares app versions and applies the sound settings. A database failure ends the process, so
 * callers never receive a null hub. Afterwards the methods work on this state in memory, reaching
 * players and the backpack through m_UserData.
 */
#include "game/data/DataManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "game/app/Log.h"
#include "game/app/LogVector.h"
#include "game/app/PlatformHelp.h"
#include "game/app/StringUtils.h"
#include "game/app/VZLeakUtils.h"
#include "game/data/BackPackData.h"
#include "game/data/BackPackItemData.h"
#include "game/data/DBUtil.h"
#include "game/data/DataCacheManager.h"
#include "game/data/EquipData.h"
#include "game/data/PlayerData.h"
#include "game/data/RecordSaveHooks.h"
#include "game/data/RedPointManager.h"
#include "game/data/UserGuideType.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kDatabaseName = "rvq.png";
const char* const kPackagedDatabase = "rvq/rvq.png";
const char* const kAppVersionKey = "USER_DEFUALT_KEY_APP_VERSION";
const char* const kUserTypeKey = "USER_DEFUALT_KEY_USER_TYPE";

DataManager* s_instance = nullptr;

std::function<std::string()>& appVersionReader()
{
    // Lives inside the function so that it exists whenever it is first asked for. A replacement
    // reader affects the version check only if it is set before the hub is built.
    static std::function<std::string()> reader = [] { return PlatformHelp::getAppVersion(); };
    return reader;
}

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

int chooseGuideType()
{
    // Restored data gives type 3 on the spot without storing it, so the saved user type is neither
    // read nor changed.
    if (isDataRestore()) {
        return 3;
    }
    int type = settings()->getIntegerForKey(kUserTypeKey, 0);
    // 0 stands for not chosen yet. The first choice is written to the settings, and later starts
    // reuse it instead of deciding again.
    if (type == 0) {
        type = getUserGuideType();
        settings()->setIntegerForKey(kUserTypeKey, type);
    }
    return type;
}

// Every caller relies on a hub; without its static data the game cannot run at all.
[[noreturn]] void endStartUp()
{
    Log::sharedLog()->logError("The static-data database could not be opened or keyed; the game "
                               "cannot start.");
    std::exit(EXIT_FAILURE);
}

} // namespace

// chooseGuideType() runs in this initialiser list, before init() has loaded the player record, so
// it has to manage with settings and free functions.
DataManager::DataManager()
    : m_GameInfoDB(nullptr), m_UserData(nullptr), m_SelectRoles({"1002", "1003"}),
      m_CurrentMissionType(1), m_MissionSelectHeroData(nullptr), m_ISTestHero(false), m_CurrentRoleIndex(0), m_CurrentEquipPage(0),
      m_CurrentOKEquipPage(0), m_EquipUIType(0), m_ISBGMusic(true), m_ISSoundEffect(true),
      m_TempRoleData(nullptr), m_TempBuyRoleInfoData(nullptr), m_EndModeFightScore(0),
      m_EndModeMaxFightScore(0), m_EndModeMyRankingNum(0), m_EndModeMyStartRankingNum(0),
      m_ServerTime(0.0), m_HasServerTime(false), m_IsGetTime(false), m_Day(0),
      m_IsLoadHttpImg(false), m_FightingNumber(0), m_GuideType(chooseGuideType()),
      m_UpdateBefore2(false)
{
    VZLeakUtils::share()->addClass("DataManager");
}

DataManager::~DataManager()
{
    sqlite3_close(m_GameInfoDB);
    // Still null when init() stopped at the database, in which case there is no player record to
    // release.
    if (m_UserData) {
        m_UserData->release();
    }
    setTempRoleData(nullptr);
    setTempBuyRoleInfoData(nullptr);
    setMissionSelectHeroData(nullptr);
    VZLeakUtils::share()->removeClass("DataManager");
}

DataManager* DataManager::shareDataManager()
{
    if (!s_instance) {
        // The pointer is set before init() runs, so code called from there that asks for the hub
        // gets this partly initialised object instead of starting a second one.
        s_instance = new DataManager();
        if (!s_instance->init()) {
            DataManager* failed = s_instance;
            // Cleared before the release so that nothing reached from the destructor can fetch the
            // dying object.
            s_instance = nullptr;
            failed->release();
            endStartUp();
        }
    }
    return s_instance;
}

void DataManager::setAppVersionReader(std::function<std::string()> reader)
{
    appVersionReader() = std::move(reader);
}

bool DataManager::init()
{
    if (!initDBData()) {
        return false;
    }
    RecordSaveHooks::install();
    m_UserData = UserData::create();
    m_UserData->init();
    // This reference keeps the record alive for as long as the hub; the destructor gives it back.
    m_UserData->retain();
    m_CurrentMissionType = 1;
    // Fills the entries for mission types 1 to 3 from the player record. Other types have no entry
    // until a setter adds one, and their getters answer an empty string.
    for (int type = 1; type <= 3; ++type) {
        m_currentMissions[type] = m_UserData->getMissionByType(type);
        m_currentChapters[type] = m_UserData->getChapter(type);
    }
    checkAppVersion();
    m_ISBGMusic = settings()->getBoolForKey("USER_DEFUALT_KEY_APP_ISMUSIC", true);
    m_ISSoundEffect = settings()->getBoolForKey("USER_DEFUALT_KEY_APP_ISEFFECT", true);
    // Switching music off means volume 0; when it is on, the engine's volume is left as it is.
    // Effects are handled the same way.
    if (!m_ISBGMusic) {
        engine::SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(0.0f);
    }
    if (!m_ISSoundEffect) {
        engine::SimpleAudioEngine::getInstance()->setEffectsVolume(0.0f);
    }
    return true;
}

bool DataManager::initDBData()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseName;
    // The copy has to come first, because a read-only open does not create a missing file. If the
    // copy fails, the open is skipped and the handle is still null, which sqlite3_close accepts.
    if (!updateDBByAppVersion() ||
        sqlite3_open_v2(path.c_str(), &m_GameInfoDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(m_GameInfoDB);
        m_GameInfoDB = nullptr;
        Log::sharedLog()->logInfo(3, "Database file(%s) is not exist.", path.c_str());
        return false;
    }
    // The handle is left open here on failure; shareDataManager() then releases the hub, and its
    // destructor closes it.
    if (!DBUtil::decryptDB(m_GameInfoDB, path, true)) {
        Log::sharedLog()->logInfo(3, "Database file(%s) password is not correct.", path.c_str());
        return false;
    }
    return true;
}

bool DataManager::updateDBByAppVersion()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseName;
    // Requested at every start without comparing versions. It runs before the database is opened,
    // so no handle of this hub is using the file.
    return PlatformHelp::copyFileToPath(kPackagedDatabase, path.c_str());
}

void DataManager::checkAppVersion()
{
    const std::string running = appVersionReader()();
    const std::string stored = settings()->getStringForKey(kAppVersionKey, "");
    // The rest runs once per version change, since the running version is stored at the end.
    if (running == stored) {
        return;
    }
    RedPointManager::shareManager()->clearRedPointForNewVersion();
    // Only the major number counts: "1.9.3" gives 1 and sets the flag, "2.0" gives 2 and does not.
    // An empty stored version means there is no earlier one to update from, so the flag stays
    // false.
    if (!stored.empty() && std::atoi(split(stored, ".").front().c_str()) <= 1) {
        m_UpdateBefore2 = true;
    }
    settings()->setStringForKey(kAppVersionKey, running);
    // Flushed at once so that the version change is not handled again at the next start.
    settings()->flush();
}

int DataManager::typeOf(int type) const
{
    // -1 selects the current mission type; the mission and chapter accessors all resolve their
    // type here, so they agree on it.
    return type == -1 ? m_CurrentMissionType : type;
}

void DataManager::setCurrentMission(const std::string& missionId, int type)
{
    m_currentMissions[typeOf(type)] = missionId;
}

std::string DataManager::getCurrentMission(int type) const
{
    // Looked up with find, so asking for an unknown type adds no entry; the setters use operator[]
    // and do add one.
    const auto found = m_currentMissions.find(typeOf(type));
    return found == m_currentMissions.end() ? std::string() : found->second;
}

void DataManager::setCurrentChapter(const std::string& chapterId, int type)
{
    m_currentChapters[typeOf(type)] = chapterId;
}

std::string DataManager::getCurrentChapter(int type) const
{
    const auto found = m_currentChapters.find(typeOf(type));
    return found == m_currentChapters.end() ? std::string() : found->second;
}

void DataManager::clearSelectRoles()
{
    Log::sharedLog()->logInfo(3, "%s", "DataManager::clearSelectRoles()");
    m_SelectRoles.clear();
    // The selected heroes are also kept in this object, so it is emptied along with the list to
    // keep the two in step.
    if (m_MissionSelectHeroData) {
        m_MissionSelectHeroData->getDicHeros()->removeAllObjects();
        m_MissionSelectHeroData->updateData();
    }
}

bool DataManager::updateFirestRoles(const std::string& heroId)
{
    Log::sharedLog()->logInfo(3, "DataManager::updateFirestRoles(%s)", heroId.c_str());
    std::vector<std::string> first;
    std::vector<std::string> rest;
    // Splits the list while keeping the order inside each part. With "1002", "1003" and heroId
    // "1003", first is "1003" and rest is "1002", which join to "1003", "1002".
    for (const std::string& id : m_SelectRoles) {
        (id == heroId ? first : rest).push_back(id);
    }
    // A hero who is not selected changes nothing: this method only reorders and never adds.
    if (first.empty()) {
        return false;
    }
    first.insert(first.end(), rest.begin(), rest.end());
    LogVector("Old select roles", m_SelectRoles, true);
    LogVector("New select roles", first, true);
    // The new order is stored before the mission's hero data is told to update.
    m_SelectRoles = first;
    if (m_MissionSelectHeroData) {
        m_MissionSelectHeroData->updateDicHeros();
        m_MissionSelectHeroData->updateData();
    }
    return true;
}

PlayerData* DataManager::getCurrentPlayer()
{
    return getPlayerDataByIndex(m_CurrentRoleIndex);
}

PlayerData* DataManager::getPlayerDataByIndex(int index)
{
    // The index must lie inside the player array: it is not checked here, and a negative one would
    // turn into a very large unsigned number.
    return static_cast<PlayerData*>(
        m_UserData->getPlayers()->objectAtIndex(static_cast<unsigned int>(index)));
}

PlayerData* DataManager::getPlayerDataByID(const std::string& heroId)
{
    for (engine::Ref* object : *m_UserData->getPlayers()) {
        auto* player = static_cast<PlayerData*>(object);
        if (player->getRoleData()->getRoleID() == heroId) {
            return player;
        }
    }
    // Null when no player has this role id, so callers have to check the result.
    return nullptr;
}

engine::Array* DataManager::sortItems(engine::Dictionary* items)
{
    engine::Array* rows = engine::Array::create();
    // A null dictionary is replaced by an empty one, so the result is an empty array and not null.
    for (const auto& element : items ? *items : *engine::Dictionary::create()) {
        if (dynamic_cast<BackPackItemData*>(element.getObject())) {
            // Entries of other types are skipped. No ordering is applied; the rows come in the
            // dictionary's own order.
            rows->addObject(element.getObject());
        }
    }
    return rows;
}

timeval DataManager::getSystemTime()
{
    timeval now {};
    gettimeofday(&now, nullptr);
    return now;
}

void DataManager::removeBackItem(int itemId, int count)
{
    BackPackData* pack = m_UserData->getBackPackData();
    // Works on a separate array, because removing items may change the dictionary while the loop
    // runs.
    engine::Array* rows = sortItems(pack->getDicPackItems());
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<BackPackItemData*>(object);
        if (count <= 0) {
            break;
        }
        // Worn units are not spendable: the shortfall check counts loose rows only.
        if (row->getItemID() != itemId || row->getRoleID() != "0") {
            continue;
        }
        // Takes what the row can give and carries the rest on: for a count of 5 and rows of 3 and
        // 4, it takes 3, then 2, and stops. If the loose rows hold less than count, they are all
        // used and the remainder is not reported.
        const int taken = std::min(row->getItemNum(), count);
        // A separate request carries the amount to remove, since the row's own number is its whole
        // stock. The main key ties the request to this row.
        BackPackItemData* request = BackPackItemData::create();
        request->setMainKey(row->getMainKey());
        request->setItemID(itemId);
        request->setItemNum(taken);
        request->setRoleID(row->getRoleID());
        pack->removeItem(request, true);
        count -= taken;
    }
}

int DataManager::getSellPrice(BackPackItemData* item) const
{
    return getSellPrice(item->getItemID(), item->getLV());
}

std::vector<FriendEndModeScoreData> DataManager::getFriendEndModeScoreDatas() const
{
    // Returns a copy, so changing the result does not change the stored scores.
    return m_friendEndModeScoreDatas;
}

void DataManager::setFriendEndModeScoreDatas(const std::vector<FriendEndModeScoreData>& scores)
{
    m_friendEndModeScoreDatas = scores;
}

void DataManager::AddFriendEndModeScoreData(const FriendEndModeScoreData& score)
{
    m_friendEndModeScoreDatas.push_back(score);
}

void DataManager::ClearFriendEndModeScoreData()
{
    m_friendEndModeScoreDatas.clear();
}

void DataManager::updateServerTime(float dt)
{
    // Without a server time the clock stands still instead of counting up from its initial 0 and
    // passing for a real time.
    if (m_HasServerTime) {
        m_ServerTime += dt;
    }
}

int DataManager::getSellPrice(int itemId, int level) const
{
    EquipData* item = EquipData::create();
    item->initWithID(itemId);
    int equipTerm = 0;
    // Items without equipment data, or with a level below 1, sell for their plain price alone.
    if (const EquipBaseData* base = item->getEquipBaseData(); base && level >= 1) {
        const int basePrice = base->getBasePrice();
        const float modulus = base->getPriceModulus();
        // The second part adds basePrice for each step 1 to level - 1. With basePrice 50, modulus
        // 1.5 and level 3, the first part is 225 and the second 50 * (1 + 2) = 150, so the term is
        // 375.
        equipTerm = static_cast<int>(
            static_cast<int>(static_cast<float>(level * basePrice) * modulus) +
            (basePrice * (level - 1) * level) * 0.5);
    }
    // Only the equipment term is cut to 70 percent; the item's own price counts in full. A price
    // of 100 and a term of 375 give 100 + 262.5, truncated to 362.
    return static_cast<int>(item->getPrice() + equipTerm * 0.7);
}
