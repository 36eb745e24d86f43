/*
 * Holds the state shared by the whole game and starts it up: the read-only static database, the
 * player's save, the current mission and chapter of each mission type, the chosen heroes and the
 * settings. The first request for the hub builds it, copies and opens the database, then loads the
 * save, and a failure in the database step ends the process. Later calls work on that state:
 * backpack counts and removals go through BackPackData, and reward text is split and routed to a
 * currency, an item or a hero. Downloads are sent from here and finish in callbacks on the same
 * object.
 */
#include "game/data/hub/DataManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/String.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/common/FileHelpers.h"
#include "game/common/HostHooks.h"
#include "game/common/Log.h"
#include "game/common/LogVector.h"
#include "game/common/PlatformHelp.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/EquipData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/ShopHooks.h"
#include "game/data/StaticTable.h"
#include "game/data/UIHooks.h"
#include "game/data/guide/UserGuideType.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kDatabaseName = "rvq.png";
const char* const kPackagedDatabase = "rvq/rvq.png";
const char* const kAppVersionKey = "USER_DEFUALT_KEY_APP_VERSION";
const char* const kUserTypeKey = "USER_DEFUALT_KEY_USER_TYPE";

DataManager* s_instance = nullptr;

// The static tables sit below the hub, so the hub hands them its database when the library
// loads; the first table read creates the hub.
[[maybe_unused]] const bool kStaticTablesReadTheHub = [] {
    // Only the callback is stored while the library loads. The hub is built when the callback
    // first runs, so this does not depend on the order in which other static objects are set up.
    StaticTable::setDatabaseReader([] { return DataManager::shareDataManager()->getGameInfoDB(); });
    return true;
}();

std::function<std::string()>& appVersionReader()
{
    // A local static exists from the first call on, whichever source calls first. init reads the
    // version through it, so a replacement has to be set before the hub is first requested.
    static std::function<std::string()> reader = [] { return PlatformHelp::getAppVersion(); };
    return reader;
}

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// A restored save gets type 3 without storing it. Otherwise a stored 0 means no choice yet:
// getUserGuideType is asked and its answer kept, so the player stays on the same tutorial in later
// runs. This runs in the constructor because the guide tables may be loaded during init.
int chooseGuideType()
{
    if (isDataRestore()) {
        return 3;
    }
    int type = settings()->getIntegerForKey(kUserTypeKey, 0);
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

DataManager::DataManager()
    : m_GameInfoDB(nullptr), m_UserData(nullptr), m_SelectRoles({"1002", "1003"}),
      m_CurrentMissionType(1), m_CurrentMissionData(nullptr), m_MissionSelectHeroData(nullptr), m_ISTestHero(false), m_CurrentRoleIndex(0), m_CurrentEquipPage(0),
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
    // sqlite3_close accepts a null handle, which is what a failed open leaves here.
    sqlite3_close(m_GameInfoDB);
    if (m_UserData) {
        m_UserData->release();
    }
    // Setting null makes the property give up the object it holds.
    setTempRoleData(nullptr);
    setTempBuyRoleInfoData(nullptr);
    setMissionSelectHeroData(nullptr);
    setCurrentMissionData(nullptr);
    VZLeakUtils::share()->removeClass("DataManager");
}

DataManager* DataManager::shareDataManager()
{
    if (!s_instance) {
        // The pointer is set before init because loading the save and the static tables asks for
        // the hub again. Those nested calls get this object, whose database is already open by
        // then; otherwise they would build another hub without end.
        s_instance = new DataManager();
        if (!s_instance->init()) {
            DataManager* failed = s_instance;
            // Cleared so that code running during exit does not find a pointer to the released
            // hub. endStartUp does not return, so callers never receive null.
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
    // The database comes first: the static tables read through its handle, and loading the save
    // can reach them.
    if (!initDBData()) {
        return false;
    }
    m_UserData = UserData::create();
    m_UserData->init();
    // Pairs with the release in the destructor.
    m_UserData->retain();
    m_CurrentMissionType = 1;
    // The save's progress is copied into the maps for types 1 to 3. The setters for mission and
    // chapter change these copies only and do not write to the save.
    for (int type = 1; type <= 3; ++type) {
        m_currentMissions[type] = m_UserData->getMissionByType(type);
        m_currentChapters[type] = m_UserData->getChapter(type);
    }
    // The badges watch the host's time-window answers from the start.
    RedPointManager::shareManager();
    checkAppVersion();
    m_ISBGMusic = settings()->getBoolForKey("USER_DEFUALT_KEY_APP_ISMUSIC", true);
    m_ISSoundEffect = settings()->getBoolForKey("USER_DEFUALT_KEY_APP_ISEFFECT", true);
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
    // The copy has to succeed before the open is tried, since the file opened is the copy in the
    // writable directory and not the packaged one.
    if (!updateDBByAppVersion() ||
        sqlite3_open_v2(path.c_str(), &m_GameInfoDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can return a handle even when opening fails, and it still has to be closed.
        // Setting it to null then keeps the destructor from closing it a second time.
        sqlite3_close(m_GameInfoDB);
        m_GameInfoDB = nullptr;
        Log::sharedLog()->logInfo(3, "Database file(%s) is not exist.", path.c_str());
        return false;
    }
    // When this fails the handle stays open and the destructor closes it, as shareDataManager
    // releases a hub whose init failed.
    if (!DBUtil::decryptDB(m_GameInfoDB, path, true)) {
        Log::sharedLog()->logInfo(3, "Database file(%s) password is not correct.", path.c_str());
        return false;
    }
    return true;
}

// Asks for the copy on each call and compares no versions; the result is that of the copy.
bool DataManager::updateDBByAppVersion()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseName;
    return PlatformHelp::copyFileToPath(kPackagedDatabase, path.c_str());
}

// Runs its work once per version change. An empty stored version means none was recorded, so it
// does not count as an update. A stored "1.9.3" splits to "1" and sets m_UpdateBefore2, while
// "2.0" does not.
void DataManager::checkAppVersion()
{
    const std::string running = appVersionReader()();
    const std::string stored = settings()->getStringForKey(kAppVersionKey, "");
    if (running == stored) {
        return;
    }
    RedPointManager::shareManager()->clearRedPointForNewVersion();
    if (!stored.empty() && std::atoi(split(stored, ".").front().c_str()) <= 1) {
        m_UpdateBefore2 = true;
    }
    // Stored last, so a start that is interrupted earlier clears the badges again next time.
    settings()->setStringForKey(kAppVersionKey, running);
    settings()->flush();
}

int DataManager::typeOf(int type) const
{
    // -1 stands for the mission type in use. With a current type of 1, asking for -1 or for 1
    // reads the same entry.
    return type == -1 ? m_CurrentMissionType : type;
}

void DataManager::setCurrentMission(const std::string& missionId, int type)
{
    m_currentMissions[typeOf(type)] = missionId;
}

std::string DataManager::getCurrentMission(int type) const
{
    // find is used because the subscript operator would add an empty entry for an unknown type and
    // cannot be used in a const method.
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
    if (m_MissionSelectHeroData) {
        m_MissionSelectHeroData->getDicHeros()->removeAllObjects();
        m_MissionSelectHeroData->updateData();
    }
}

// Moves one chosen hero to the front and keeps the order of the others: "1002", "1003" with "1003"
// becomes "1003", "1002". A hero who is not chosen gives false and changes nothing.
bool DataManager::updateFirestRoles(const std::string& heroId)
{
    Log::sharedLog()->logInfo(3, "DataManager::updateFirestRoles(%s)", heroId.c_str());
    std::vector<std::string> first;
    std::vector<std::string> rest;
    for (const std::string& id : m_SelectRoles) {
        (id == heroId ? first : rest).push_back(id);
    }
    if (first.empty()) {
        return false;
    }
    first.insert(first.end(), rest.begin(), rest.end());
    LogVector("Old select roles", m_SelectRoles, true);
    LogVector("New select roles", first, true);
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

// The index is a position in the player array. ownHero adds new heroes at its end, so a stored
// index keeps naming the same hero.
PlayerData* DataManager::getPlayerDataByIndex(int index)
{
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
    return nullptr;
}

// Collects the backpack rows into a new array in the dictionary's own order; no sorting is done.
// The array is a snapshot, which lets removeBackItem take rows out of the dictionary while it
// loops. A null dictionary gives an empty array, and objects of another type are left out.
engine::Array* DataManager::sortItems(engine::Dictionary* items)
{
    engine::Array* rows = engine::Array::create();
    for (const auto& element : items ? *items : *engine::Dictionary::create()) {
        if (dynamic_cast<BackPackItemData*>(element.getObject())) {
            rows->addObject(element.getObject());
        }
    }
    return rows;
}

timeval DataManager::getSystemTime()
{
    const double seconds = engine::Clock::nowSeconds();
    timeval now {};
    now.tv_sec = static_cast<time_t>(seconds);
    // The fraction left after the whole seconds becomes microseconds: 12.25 gives 12 and 250000.
    now.tv_usec = static_cast<suseconds_t>((seconds - static_cast<double>(now.tv_sec)) * 1e6);
    return now;
}

// Takes units from loose rows until count is used up. Rows of 3 and 5 with a count of 6 give 3 and
// then 3, leaving 2. A count of 0 or less takes nothing and returns true. Each row is removed in
// its own transaction, so false means that fewer than count units were taken, not that none were.
bool DataManager::removeBackItem(int itemId, int count)
{
    BackPackData* pack = m_UserData->getBackPackData();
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
        const int taken = std::min(row->getItemNum(), count);
        // A separate request is filled because its ItemNum means the units to take off, whereas
        // the row's ItemNum is what it holds.
        BackPackItemData* request = BackPackItemData::create();
        request->setMainKey(row->getMainKey());
        request->setItemID(itemId);
        request->setItemNum(taken);
        request->setRoleID(row->getRoleID());
        if (!pack->removeItem(request, true)) {
            return false;
        }
        count -= taken;
    }
    return count <= 0;
}

int DataManager::getSellPrice(BackPackItemData* item) const
{
    return getSellPrice(item->getItemID(), item->getLV());
}

std::vector<FriendEndModeScoreData> DataManager::getFriendEndModeScoreDatas() const
{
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
    // The clock moves only once a server time is known; counting from zero before that would look
    // like a real time.
    if (m_HasServerTime) {
        m_ServerTime += dt;
    }
}

long long DataManager::getServerSeconds()
{
    const double lastOf9999 = 253402300799.0;
    // The range is tested before the cast because converting a double that does not fit an integer
    // is undefined. Negative, too large and not-a-number values all give 0, and a fraction is
    // dropped, so 12.9 gives 12.
    return m_ServerTime >= 0 && m_ServerTime <= lastOf9999 ? static_cast<long long>(m_ServerTime) : 0;
}

int DataManager::getSellPrice(int itemId, int level) const
{
    EquipData* item = EquipData::create();
    item->initWithID(itemId);
    int equipTerm = 0;
    // Without an equipment record, or below level 1, the price alone counts. At level 1 the second
    // part is zero because of the factor level - 1.
    if (const EquipBaseData* base = item->getEquipBaseData(); base && level >= 1) {
        const int basePrice = base->getBasePrice();
        const float modulus = base->getPriceModulus();
        equipTerm = static_cast<int>(
            static_cast<int>(static_cast<float>(level * basePrice) * modulus) +
            (basePrice * (level - 1) * level) * 0.5);
    }
    return static_cast<int>(item->getPrice() + equipTerm * 0.7);
}

namespace {

std::string localised(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The word of a granted currency in the reward line.
std::string currencyWord(int id)
{
    switch (id) {
    case 1:
        return localised("铜钱");
    case 2:
        return localised("钻石");
    case 4:
        return localised("水晶");
    case 6:
        return localised("竞技币");
    // Ids without a case of their own, 3 and 5 among them, share this word.
    default:
        return localised("经验");
    }
}

// The word of a currency a duplicate hero turns into.
std::string compensationWord(int id)
{
    if (id == 1) {
        return localised("铜钱");
    }
    return localised(id == 4 ? "水晶" : "钻石");
}

} // namespace

// An id above 100 is counted in the backpack, and a lower one is asked of the save as a currency.
// showTips controls only the top-up offer for a currency; a shortage of an item shows its message
// either way.
bool DataManager::isEnoughVirNumber(int sourceUiId, int id, int64_t amount, bool showTips, int tipsValue)
{
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(id);
    if (id > 100) {
        if (!record) {
            return true;
        }
        const int count = getBackPackItemNum(id);
        if (count < amount) {
            UIHooks::shared().showToast(localised(record->getName()) + localised("不足"));
        }
        return count >= amount;
    }
    const bool enough = m_UserData->hasVirNumber(id, amount);
    // The offer needs a known record as well as showTips. Without either, the caller just gets the
    // answer.
    if (enough || !showTips || !record) {
        return enough;
    }
    ShopHooks::shared().offerTopUp(sourceUiId, id, tipsValue);
    return false;
}

// Adds up all loose stacks of the item, so stacks of 3 and 5 count as 8. The test for loose rows
// has to stay the same as in removeBackItem, or a count that passes here could not be paid there.
int DataManager::getBackPackItemNum(int itemId)
{
    int count = 0;
    engine::Array* rows = sortItems(m_UserData->getBackPackData()->getDicPackItems());
    for (engine::Ref* object : *rows) {
        auto* row = static_cast<BackPackItemData*>(object);
        if (row->getItemID() == itemId && row->getRoleID() == "0") {
            count += row->getItemNum();
        }
    }
    return count;
}

bool DataManager::isEnoughBackPackItemNum(int itemId, int amount)
{
    return getBackPackItemNum(itemId) >= amount;
}

// Grants a list of "type,id,count" entries separated by semicolons and returns the line to show.
// "1,1,500;2,1003,1" asks for 500 of currency 1 and for hero 1003. An entry that is too short,
// unknown or not grantable is left out of the line and does not stop the rest. A hero entry needs
// its third field to be present, though the value is not read.
std::string DataManager::addReward(const std::string& rewardText)
{
    std::vector<std::string> pieces;
    for (const std::string& entry : split(rewardText, ";")) {
        const std::vector<std::string> fields = split(entry, ",");
        if (fields.size() < 3) {
            continue;
        }
        const int type = std::atoi(fields[0].c_str());
        const int id = std::atoi(fields[1].c_str());
        std::string piece;
        if (type == 1) {
            ItemData* record = DataCacheManager::shareManager()->getItemDataByID(id);
            const int count = std::atoi(fields[2].c_str());
            if (!record) {
                Log::sharedLog()->logInfo(3, "addReward: no item %d", id);
                continue;
            }
            // Checked before anything is granted, because an amount that does not fit is skipped
            // whole and not cut down to the ceiling.
            if (id <= 99 && !m_UserData->fitsVirNumber(id, count)) {
                Log::sharedLog()->logInfo(3, "addReward: %d of currency %d would pass its ceiling, skipped", count, id);
                continue;
            }
            // The amount travels to grantItem on the shared catalogue record, so the number left
            // on that record is just that of the latest grant. Other code should set its own
            // amount before relying on it.
            record->setItemNum(count);
            grantItem(record);
            piece = (id > 99 ? localised(record->getName()) : currencyWord(id)) + "x" + fields[2];
        } else if (type == 2) {
            piece = grantHero(id);
        }
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return localised("获得") + merge(pieces, ",");
}

// Ids above 99 become backpack rows and the rest are currencies. In both cases the amount is the
// ItemNum of the object passed in, so callers have to set it first.
bool DataManager::grantItem(ItemData* item)
{
    if (item->getID() > 99) {
        return m_UserData->getBackPackData()->addItemData(item);
    }
    return m_UserData->addVirNumber(item->getID(), item->getItemNum(), true);
}

// Returns the text for the reward line, or nothing when no hero could be given. An owned hero is
// turned into soul stones instead; a new one is recorded as the temporary role and then added to
// the player's heroes.
std::string DataManager::grantHero(int heroId)
{
    RoleData* role = m_UserData->getRoleDataByID(std::to_string(heroId));
    if (!role) {
        Log::sharedLog()->logInfo(3, "addReward: no hero %d", heroId);
        return "";
    }
    if (role->getISOwen()) {
        return grantSoulStone(role);
    }
    setTempRoleData(role);
    if (!ownHero(role)) {
        return "";
    }
    // Posted after the hero has joined the players, so listeners that work out the strength again
    // include the new hero.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE");
    RoleInfoItemData* info = RoleInfoData::create()->getRoleInfoItemData(role->getRoleID());
    // A hero without a catalogue row is shown by its id.
    return localised(info ? info->getName() : role->getRoleID()) + "x1";
}

// The owned flag is written to the save before memory changes. If the write fails, the hero stays
// unowned in both places and no player object is made.
bool DataManager::ownHero(RoleData* role)
{
    // Without a save file the run keeps its changes in memory only, as the currencies do.
    const bool saved = !m_UserData->getUserInfoDB() || role->updateData("owen", "1", role->rowCondition());
    if (!saved) {
        Log::sharedLog()->logError("ownHero: the owned flag of hero %s was not saved", role->getRoleID().c_str());
        return false;
    }
    role->setISOwen(true);
    PlayerData* player = PlayerData::create();
    player->initWithRoleData(role);
    m_UserData->getPlayers()->addObject(player);
    return true;
}

// A hero already owned turns into its soul stones; a catalogue row without them grants nothing.
std::string DataManager::grantSoulStone(RoleData* role)
{
    RoleInfoItemData* info = RoleInfoData::create()->getRoleInfoItemData(role->getRoleID());
    // The text has the form "id:count", so "205:10" means ten of item 205. A missing count becomes
    // 0 and ends in the refusal below. stone[0] needs split to return at least one piece even for
    // empty text.
    const std::vector<std::string> stone = split(info ? info->getSoulStone() : "", ":");
    const int itemId = std::atoi(stone[0].c_str());
    const int count = stone.size() > 1 ? std::atoi(stone[1].c_str()) : 0;
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(itemId);
    if (!record || count <= 0) {
        Log::sharedLog()->logInfo(3, "addReward: hero %s has no soul stone to give",
                                  role->getRoleID().c_str());
        return "";
    }
    // The amount is set on a copy, which leaves the count on the shared catalogue record alone.
    ItemData* item = ItemData::create();
    item->initWith(record);
    item->setItemNum(count);
    grantItem(item);
    // Stones can also be a currency: id 4 with a count of 30 is shown as the crystal word followed
    // by "x30".
    const std::string word = itemId > 99 ? localised(record->getName()) : compensationWord(itemId);
    return word + "x" + std::to_string(count);
}

namespace {

// The files that the "clean" setting deletes. The closing semicolon can yield an empty name, which
// the loop there skips.
const char* const kActivityDefaults =
    "activity_bg_1.png;activity_bg_2.png;activity_button_A_CM.png;activity_button_A_CMr.png;activity_tag_icon.png;";

std::string writableFile(const std::string& name)
{
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

// The last "/"-separated component of a URL.
std::string lastComponent(const std::string& url)
{
    const size_t slash = url.rfind('/');
    // A URL without a slash is used whole. One ending in a slash gives an empty name, which
    // isDownloadName refuses.
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

// File names of downloads come from outside: they may only name a new file directly in the
// writable directory, never one of the game's own files there.
bool isDownloadName(const std::string& name)
{
    static const char* const kOwnFiles[] = {"rvq.plist", "rvq.png", "UserDefault.xml", "online_config.txt"};
    // Separators of both kinds and ".." could lead out of the directory. The prefix "rvq." covers
    // the database and files named after it with another ending.
    bool refused = name.empty() || name.find_first_of("/\\") != std::string::npos ||
                   name.find("..") != std::string::npos || name.compare(0, 4, "rvq.") == 0;
    for (const char* own : kOwnFiles) {
        refused = refused || name == own;
    }
    if (refused) {
        Log::sharedLog()->logError("Download file name \"%s\" refused", name.c_str());
    }
    return !refused;
}

// A named image is stored as the name followed by ".png".
bool isImageName(const std::string& name)
{
    // Both forms are tested because the ending can turn an acceptable name into one of the game's
    // own: "rvq" passes alone, but "rvq.png" is the database.
    return isDownloadName(name) && isDownloadName(name + ".png");
}

bool storeBody(const std::string& name, engine::HttpResponse* response)
{
    // The old file goes first, so a failed save does not leave earlier content to be taken for the
    // new download. A file that does not exist makes remove fail, which does not matter here.
    std::remove(writableFile(name).c_str());
    const std::vector<char>* body = response->getResponseData();
    return saveDataToFile(name, body->data(), body->size());
}

} // namespace

// Follows the online setting: empty does nothing, "clean" deletes the listed files, and other text
// is a list of URLs to fetch. A file already present is not fetched again, so changed content
// needs a new name or a clean first. The method returns once the requests are sent and does not
// wait for them.
void DataManager::downloadActivityResources()
{
    const std::string value = HostHooks::shared().getOnlineConfig("activity_res", "", true);
    if (value.empty()) {
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (value == "clean") {
        for (const std::string& name : split(kActivityDefaults, ";")) {
            if (!name.empty() && files->isFileExist(writableFile(name))) {
                std::remove(writableFile(name).c_str());
            }
        }
        return;
    }
    for (const std::string& url : split(value, ";")) {
        const std::string name = lastComponent(url);
        if (url.empty() || !isDownloadName(name) || files->isFileExist(writableFile(name))) {
            continue;
        }
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setUrl(url);
        request->setRequestType(engine::HttpRequest::Type::kHttpGet);
        request->setResponseCallback(this, httpresponse_selector(DataManager::onHttpRequestCompleted));
        engine::HttpClient::getInstance()->send(request);
    }
}

void DataManager::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    if (!response || response->getResponseCode() != 200) {
        return;
    }
    // The name is worked out again from the request's URL, as the request carries no tag, and is
    // tested again before it becomes a file. A failed download stores nothing, so the next call
    // for the resources asks for it again.
    const std::string name = lastComponent(response->getHttpRequest()->getUrl());
    if (isDownloadName(name)) {
        storeBody(name, response);
    }
}

// False means the name was refused and no request or notification follows. True means only that
// the request was sent; the outcome arrives later as a notification.
bool DataManager::requestHttpImgUrl(const std::string& url, const std::string& name)
{
    if (!isImageName(name)) {
        return false;
    }
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::kHttpGet);
    // The tag carries the name to the callback, which has no other link to this call.
    request->setTag(name);
    request->setResponseCallback(this, httpresponse_selector(DataManager::onHttpImgRequestCompleted));
    engine::HttpClient::getInstance()->send(request);
    return true;
}

void DataManager::onHttpImgRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    // Without a response there is no tag to report, so neither notification is posted.
    if (!response) {
        return;
    }
    const std::string tag = response->getHttpRequest()->getTag();
    // The body is stored only for status 200. Either way one notification goes out, with the tag
    // telling listeners which image it concerns.
    const bool loaded = response->getResponseCode() == 200 && storeImage(tag, response);
    engine::NotificationCenter::getInstance()->postNotification(loaded ? "EVENT_IMG_DOWNLOAD_SUCC"
                                                                       : "EVENT_IMG_DOWNLOAD_FAIL",
                                                                engine::String::create(tag));
}

bool DataManager::storeImage(const std::string& tag, engine::HttpResponse* response)
{
    const std::string name = tag + ".png";
    if (!isImageName(tag) || !storeBody(name, response)) {
        return false;
    }
    // A texture cached from an earlier file of that name would hide what was stored now.
    engine::TextureCache::getInstance()->removeTextureForKey(writableFile(name));
    // The stored file is loaded as a check, so a reply with status 200 that holds something other
    // than an image counts as a failed download. The cached texture has to be dropped before this,
    // or the old picture could answer for the new file.
    return checkImgIsEnabledByFileName(writableFile(name));
}

// Takes a full path, and the sprite is made just to see whether the image can be loaded.
bool DataManager::checkImgIsEnabledByFileName(const std::string& path)
{
    return engine::Sprite::create(path) != nullptr;
}
