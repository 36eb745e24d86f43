/*
 * Holds the player's progress in memory and mirrors it to an SQLite file. init opens the file,
 * adds absent columns, seeds starting rows and then loads the fields, each step relying on the one
 * before. The store helpers write to the database first and change memory only when that held;
 * currencies, tasks and the partner calendar change memory first and take it back on failure. When
 * the file cannot be opened, the handle stays null and changes live in memory alone.
 */
#include "game/data/hub/UserData.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/DataHooks.h"
#include "game/common/EventInfo.h"
#include "game/common/HostHooks.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/tables/AchievementsData.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ExpData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/tables/TaskData.h"
#include "game/data/UIHooks.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const char kSaveName[] = "rvq.plist";
const char kTemplatePath[] = "rvq/rvq.plist";
const char kPlayerRow[] = "roleid=1001";
// Currency amounts are held and stored multiplied by this factor and divided by it on reading, so
// a plain amount must not be put into m_virtualItems.
const int64_t kVirMask = QV_VIR_MASK;
const int32_t kExtraCurrencies[] = {5453, 5454, 5455, 5456, 6};

bool fileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Reads the number at the start and stops at the first other character: "12abc" gives 12. Text
// without a leading number gives 0, so callers cannot tell it from a stored zero.
int leadingInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

using Pairs = std::vector<std::pair<std::string, int>>;

// Keeps the order and any duplicates. A piece without a comma counts as zero: "5,2;7" gives (5, 2)
// and (7, 0).
Pairs parsePairs(const std::string& text)
{
    Pairs pairs;
    if (text.empty()) {
        return pairs;
    }
    for (const std::string& piece : split(text, ";")) {
        const std::vector<std::string> fields = split(piece, ",");
        pairs.emplace_back(fields[0], fields.size() > 1 ? leadingInt(fields[1]) : 0);
    }
    return pairs;
}

// numericIds rewrites each id as a plain integer, so "007" becomes "7". Product ids are text and
// need false, since an id without leading digits would turn into 0.
std::string joinPairs(const Pairs& pairs, bool numericIds)
{
    std::vector<std::string> pieces;
    for (const auto& pair : pairs) {
        const std::string id = numericIds ? std::to_string(leadingInt(pair.first)) : pair.first;
        pieces.push_back(id + "," + std::to_string(pair.second));
    }
    return merge(pieces, ";");
}

// Overflow needs both operands to have the same sign, so the sign of b tells which end to stop at:
// INT_MAX plus 1 stays INT_MAX.
int saturatedSum(int a, int b)
{
    int sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT_MAX : INT_MIN) : sum;
}

// Adds n to the count of the id (ids compared as integers), appending it when new.
int addToCount(std::string& text, int id, int n)
{
    Pairs pairs = parsePairs(text);
    int count = n;
    bool found = false;
    // The loop goes on after a match, so an id that occurs twice gets n added to both entries, and
    // the count returned is that of the last one.
    for (auto& pair : pairs) {
        if (leadingInt(pair.first) == id) {
            pair.second = saturatedSum(pair.second, n);
            count = pair.second;
            found = true;
        }
    }
    if (!found) {
        pairs.emplace_back(std::to_string(id), n);
    }
    text = joinPairs(pairs, true);
    return count;
}

void postNotification(const char* name, engine::Ref* object = nullptr)
{
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

} // namespace

// The object comes back autoreleased, so the caller must retain it to keep it. init is not run
// here; until it is, no save is open.
UserData* UserData::create()
{
    UserData* save = new UserData();
    save->autorelease();
    return save;
}

UserData::UserData()
{
    VZLeakUtils::share()->addClass("UserData");
    // Both arrays must exist before init, because the loaders empty and refill them instead of
    // creating them.
    engine::assignRetained(m_players, engine::Array::create());
    engine::assignRetained(m_arrayRoleData, engine::Array::create());
    // Keyed by mission type: 1 goes with the columns mission and chapters, 2 with the reward
    // columns. These values stand until loadUserRow finds others.
    m_missions = {{1, "4001"}, {2, "8001"}};
    m_chapters = {{1, "1"}, {2, "1001"}};
    m_maxLevel = readGameJsonInt("max_level", 60);
    initOskraGift();
}

UserData::~UserData()
{
    // Comes before the close, while the handle the journal is told to forget is still valid.
    SaveJournal::forget(m_userInfoDB);
    // sqlite3_close accepts null, so a save that did not open needs no test.
    sqlite3_close(m_userInfoDB);
    for (engine::Ref* object : {static_cast<engine::Ref*>(m_arrayRoleData),
                                static_cast<engine::Ref*>(m_backPackData),
                                static_cast<engine::Ref*>(m_players),
                                static_cast<engine::Ref*>(m_roleData)}) {
        if (object) {
            object->release();
        }
    }
    VZLeakUtils::share()->removeClass("UserData");
}

// The order matters: columns must exist before rows are seeded, and rows before fields are loaded.
// The answer is true even when the save did not open, because the object then works from memory.
bool UserData::init()
{
    initDB();
    checkUserTable();
    initStartData();
    initData();
    return true;
}

void UserData::initDB()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kSaveName;
    if (fileExists(path)) {
        DBUtil::encryptDB(path, true);
    } else {
        // A failed copy may leave part of a file behind. Removing it lets the next start copy the
        // template again instead of taking the remains for a save.
        if (!PlatformHelp::copyFileToPath(kTemplatePath, path.c_str())) {
            std::remove(path.c_str());
        }
    }
    // An open would create an empty file that then hides the template at every later start.
    if (!fileExists(path) || !DBUtil::openDB(m_userInfoDB, kSaveName, true) ||
        !DBUtil::isTableExist(m_userInfoDB, "user")) {
        // The open may have succeeded and only the table test failed, so the handle is closed
        // here. Null then tells the other methods that there is no database.
        sqlite3_close(m_userInfoDB);
        m_userInfoDB = nullptr;
        Log::sharedLog()->logError("The save %s cannot be opened; this run keeps its changes in "
                                   "memory only.",
                                   path.c_str());
        return;
    }
    // Reached only when the user table was found, so the journal does not get a handle that is
    // about to be closed.
    SaveJournal::open(m_userInfoDB);
}

// Adds the columns a save may lack, since later reads and writes name them and SQLite rejects a
// statement with an unknown column.
void UserData::checkUserTable()
{
    if (!m_userInfoDB) {
        return;
    }
    const std::vector<std::string> columns = DBUtil::getTableInfo(m_userInfoDB, "user");
    auto has = [&columns](const char* name) {
        for (const std::string& column : columns) {
            if (column == name) {
                return true;
            }
        }
        return false;
    };
    // One column is tested for the whole group, because the three are added together.
    if (!has("oskraGiftIndex1")) {
        for (const char* column : {"oskraGiftTime1", "oskraGiftIndex1", "oskraGiftVersion1"}) {
            DBUtil::insertTableInfo(m_userInfoDB, "user", column, false);
        }
    }
    if (!has("seasonAward")) {
        DBUtil::insertTableInfo(m_userInfoDB, "user", "seasonAward", false);
    }
}

void UserData::initStartData()
{
    if (!m_userInfoDB) {
        // There are no rows to read back in such a run, so the starting amounts go straight into
        // the map, multiplied by the mask just as the rows would be.
        m_virtualItems[1] = int64_t(QV_START_COINS) * kVirMask;
        m_virtualItems[2] = int64_t(QV_START_DIAMONDS) * kVirMask;
        return;
    }
    initStartRoles();
    // A player row that is already there is left alone. In a new one the reward chapter is 1004,
    // which replaces the constructor's 1001 once loadUserRow has run.
    if (DBUtil::select(m_userInfoDB, "user", "roleid", kPlayerRow).empty()) {
        DBUtil::insertData(m_userInfoDB, "user",
                           {"roleid", "copper", "gold", "mission", "chapters", "reward_mission",
                            "reward_chapters", "equip_pack_num"},
                           {"1001", "0", "0", "4001", "1", "8001", "1004", "1"});
    }
    // One test decides for both starting amounts. They are stored multiplied by the mask, because
    // the readers divide by it.
    if (DBUtil::select(m_userInfoDB, "virtualitem", "itemid", "").empty()) {
        DBUtil::insertData(m_userInfoDB, "virtualitem", {"itemid", "num"},
                           {"1", std::to_string(int64_t(QV_START_COINS) * kVirMask)});
        DBUtil::insertData(m_userInfoDB, "virtualitem", {"itemid", "num"},
                           {"2", std::to_string(int64_t(QV_START_DIAMONDS) * kVirMask)});
    }
}

void UserData::initStartRoles()
{
    RoleInfoData* catalogue = RoleInfoData::create();
    for (engine::Ref* object : *catalogue->getArrayItemsData()) {
        auto* hero = static_cast<RoleInfoItemData*>(object);
        const std::string id = hero->getID();
        // Asked hero by hero, so a hero added to the catalogue gets a row in an existing save,
        // while rows already there keep their level, experience and stars.
        if (DBUtil::select(m_userInfoDB, "role", "roleid", "roleid=" + DBUtil::quoteText(id))
                .empty()) {
            DBUtil::insertData(m_userInfoDB, "role", {"roleid", "lv", "exp", "owen", "soul", "star"},
                               {id, "1", "0", hero->getOwned(), "0",
                                std::to_string(hero->getStar())});
        }
    }
}

// Roles must be loaded before players, since initPlayersData builds its list from the owned roles.
void UserData::initData()
{
    loadUserRow();
    engine::assignRetained(m_backPackData, BackPackData::create());
    initRolesData();
    initVirtualItemData();
    initPlayersData();
    initOskraGiftData();
    initOtherDB();
}

void UserData::loadUserRow()
{
    auto text = [this](const char* column) { return getSqlResult(column); };
    // Only the exact text in skip leaves the field as it was; the reward columns use it to pass
    // over "0".
    auto replaceUnless = [](std::string& field, const std::string& value, const char* skip) {
        if (value != skip) {
            field = value;
        }
    };
    const std::string mission = text("mission");
    const std::string chapters = text("chapters");
    // An empty column keeps the mission already in memory, which at start is the constructor's
    // 4001.
    if (!mission.empty()) {
        m_missions[1] = mission;
    }
    if (!chapters.empty()) {
        m_chapters[1] = chapters;
    }
    replaceUnless(m_missions[2], text("reward_mission"), "0");
    replaceUnless(m_chapters[2], text("reward_chapters"), "0");
    const std::string guided = text("guided");
    if (!guided.empty()) {
        m_guided = guided;
    }
    // An empty column is the field's starting value, so that reading the row again after a
    // rolled-back change gives what the save holds.
    struct IntColumn {
        const char* name;
        int* field;
        int empty;
    };
    // Each entry ties a column to its field and to the value that an empty column stands for;
    // equip_pack_num is the one that starts at 1. A new integer column must be listed here to be
    // loaded.
    const IntColumn ints[] = {{"equip_pack_num", &m_equipPackNum, 1},
                              {"rechare_total0", &m_rechareTotal0, 0},
                              {"rechare_total1", &m_rechareTotal1, 0},
                              {"giftVersion0", &m_giftVersion0, 0},
                              {"giftVersion1", &m_giftVersion1, 0},
                              {"isReceiveGift0", &m_isReceiveGift0, 0},
                              {"isReceiveGift1", &m_isReceiveGift1, 0},
                              {"sevenGiftVersion", &m_sevenGiftVersion, 0},
                              {"sevenGiftIndex", &m_sevenGiftIndex, 0},
                              {"festivalGiftVersion", &m_festivalGiftVersion, 0},
                              {"isFestivalGift", &m_isFestivalGift, 0},
                              {"christmasGiftVersion", &m_christmasGiftVersion, 0},
                              {"isChristmasGift", &m_isChristmasGift, 0},
                              {"sevenGiftVersion1", &m_sevenGiftVersion1, 0},
                              {"sevenGiftIndex1", &m_sevenGiftIndex1, 0},
                              {"ConvertVersion", &m_convertVersion, 0}};
    for (const IntColumn& column : ints) {
        const std::string value = text(column.name);
        *column.field = value.empty() ? column.empty : leadingInt(value);
    }
    struct TextColumn {
        const char* name;
        std::string* field;
    };
    // These have no separate starting value: an empty column empties the field, which the parsers
    // in this class read as a list without entries.
    const TextColumn texts[] = {{"sevenGiftTime", &m_sevenGiftTime},
                                {"taskTime", &m_taskTime},
                                {"taskCount", &m_taskCount},
                                {"taskData", &m_taskData},
                                {"sevenGiftTime1", &m_sevenGiftTime1},
                                {"GiftChargeData", &m_giftChargeData},
                                {"ChargeCountData", &m_chargeCountData},
                                {"AchievementsCountData", &m_achievementsCountData},
                                {"AchievementsStatusData", &m_achievementsStatusData},
                                {"ConvertData", &m_convertData}};
    for (const TextColumn& column : texts) {
        *column.field = text(column.name);
    }
}

// Asks the database on each call instead of a cached field, which is why the failure paths can use
// it to get back the stored value.
std::string UserData::getSqlResult(const std::string& column)
{
    return DBUtil::select(m_userInfoDB, "user", column, kPlayerRow);
}

// False covers both a missing database and a failed update. A caller that must tell them apart
// tests the handle first, as writeColumns does.
bool UserData::updateData(const std::string& column, const std::string& value,
                          const std::string& type)
{
    return m_userInfoDB && DBUtil::update(m_userInfoDB, "user", column, value, "", type);
}

bool UserData::writeColumns(const std::vector<std::pair<std::string, std::string>>& columns)
{
    // No database counts as success, so that callers go on to change memory, which is all such a
    // run has.
    if (!m_userInfoDB) {
        return true;
    }
    // One transaction keeps related columns in step, such as a gift's version and its received
    // flag. The first failed update ends the loop and the whole group is given up.
    return DBUtil::runInTransaction(m_userInfoDB, [this, &columns] {
        for (const auto& column : columns) {
            if (!updateData(column.first, column.second, "TEXT")) {
                return false;
            }
        }
        return true;
    }) == 1;
}

// The database comes first and memory second: after a failed write the field still holds the old
// value and agrees with the save.
bool UserData::storeText(const std::string& column, std::string& field, const std::string& value)
{
    if (!writeColumns({{column, value}})) {
        return false;
    }
    field = value;
    return true;
}

bool UserData::storeInt(const std::string& column, int& field, int value)
{
    if (!writeColumns({{column, std::to_string(value)}})) {
        return false;
    }
    field = value;
    return true;
}

std::string UserData::getUserDataPath()
{
    // The file is read as it stands: what the log still holds goes into it first.
    SaveJournal::writeThrough();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kSaveName;
    // An empty path tells the caller that there is no save file to read.
    return fileExists(path) ? path : std::string();
}

// ---- progress per mission type

int UserData::resolveType(int type)
{
    // -1 stands for the mission type that is current now; other numbers pass through unchanged.
    return type == -1 ? DataManager::shareDataManager()->getCurrentMissionType() : type;
}

// Unlike getChapter, this does not resolve -1. The lookup uses find rather than [], so asking for
// an unknown type adds no entry.
std::string UserData::getMissionByType(int type)
{
    const auto found = m_missions.find(type);
    return found == m_missions.end() ? std::string() : found->second;
}

std::string UserData::getMission()
{
    return getMissionByType(resolveType(-1));
}

std::string UserData::getChapter(int type)
{
    const auto found = m_chapters.find(resolveType(type));
    return found == m_chapters.end() ? std::string() : found->second;
}

// Types other than 1 and 2 have no column, so their mission lives in memory only.
void UserData::setMission(const std::string& id, int type)
{
    type = resolveType(type);
    m_missions[type] = id;
    if (type == 1) {
        updateData("mission", id, "TEXT");
    } else if (type == 2) {
        updateData("reward_mission", id, "TEXT");
    }
}

void UserData::setChapter(const std::string& id, int type)
{
    type = resolveType(type);
    m_chapters[type] = id;
    if (type == 1) {
        updateData("chapters", id, "TEXT");
    } else if (type == 2) {
        updateData("reward_chapters", id, "TEXT");
    }
}

// Moves progress one mission on and returns the new id. With chapter 1 holding a and b, and
// chapter 2 holding c, b leads to c in chapter 2. From c, the very last, c comes back and nothing
// is stored; the same happens when there are no chapters.
std::string UserData::nextMission()
{
    const std::string current = getMission();
    const std::vector<DataHooks::Chapter> chapters = DataHooks::shared().currentChapters();
    if (chapters.empty()) {
        return current;
    }
    const std::string chapterId = getChapter(-1);
    // The size serves as "not found", and it also ends the outer loop as soon as a match puts a
    // real index here.
    size_t chapter = chapters.size();
    size_t position = 0;
    for (size_t c = 0; c < chapters.size() && chapter == chapters.size(); ++c) {
        // Chapter and mission must both match, so the same mission id in another chapter is not
        // mistaken for the current place.
        if (chapters[c].first != chapterId) {
            continue;
        }
        const auto& missions = chapters[c].second;
        for (size_t k = 0; k < missions.size(); ++k) {
            if (missions[k] == current) {
                chapter = c;
                position = k;
                break;
            }
        }
    }
    // When the current mission was not found, these zeros stand and progress goes to the first
    // mission of the first chapter.
    size_t nextChapter = 0;
    size_t nextPosition = 0;
    if (chapter < chapters.size()) {
        if (position + 1 < chapters[chapter].second.size()) {
            nextChapter = chapter;
            nextPosition = position + 1;
        } else if (chapter + 1 < chapters.size()) {
            nextChapter = chapter + 1;
        } else {
            return current;
        }
    }
    // A chapter without missions cannot be entered, as the index further down would read past its
    // end; progress stays where it is.
    if (chapters[nextChapter].second.empty()) {
        return current;
    }
    // Position 0 means that a chapter is being entered from its start. The event goes out before
    // setChapter changes the chapter held here.
    if (nextPosition == 0) {
        HostHooks::shared().pushEvent("stage", DataManager::shareDataManager()->getCurrentChapter(-1));
    }
    const std::string mission = chapters[nextChapter].second[nextPosition];
    setChapter(chapters[nextChapter].first, -1);
    setMission(mission, -1);
    return mission;
}

// ---- currencies

double UserData::getVirNumber(int id)
{
    const auto found = m_virtualItems.find(id);
    // The division is done in doubles and keeps a fraction that getVirAmount cuts off. Very large
    // amounts lose exactness, so balances are computed from getVirAmount instead.
    return found == m_virtualItems.end() ? 0.0
                                         : static_cast<double>(found->second) / double(kVirMask);
}

bool UserData::hasVirNumber(int id, int64_t amount)
{
    return getVirNumber(id) >= static_cast<double>(amount);
}

int64_t UserData::getVirAmount(int id)
{
    const auto found = m_virtualItems.find(id);
    return found == m_virtualItems.end() ? 0 : found->second / kVirMask;
}

int UserData::getVirNumberInt(int id)
{
    // An amount outside the int range stops at its end instead of wrapping: 3000000000 gives
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(getVirAmount(id), INT_MIN, INT_MAX));
}

// Compares with the room that is left instead of adding, so a huge amount cannot overflow the sum.
// With a ceiling of 1000 and 900 held, 100 fits and 101 does not; at or above the ceiling the room
// is 0.
bool UserData::fitsVirNumber(int id, int64_t amount)
{
    return amount <= kVirCeiling - std::min(getVirAmount(id), kVirCeiling);
}

// Above the ceiling an amount stops there; an amount held above it from earlier is not taken away.
int64_t UserData::cappedAmount(int id, int64_t amount)
{
    if (amount <= kVirCeiling) {
        // The low side is bounded as well, which limits the product when setVirNumber multiplies
        // by the mask.
        return std::max<int64_t>(amount, -kVirCeiling);
    }
    Log::sharedLog()->logInfo(3, "UserData: currency %d stops at the ceiling of %lld", id,
                              static_cast<long long>(kVirCeiling));
    return std::max(getVirAmount(id), kVirCeiling);
}

// Memory is set first and put back when the row could not be written. With save false, or without
// a database, the change stays in memory and the answer is true.
bool UserData::setVirNumber(int id, int64_t amount, bool save)
{
    const int64_t stored = cappedAmount(id, amount) * kVirMask;
    const auto previous = m_virtualItems.find(id);
    // Remembered apart from the old amount, so that a failed first write removes the entry instead
    // of leaving a zero behind.
    const bool known = previous != m_virtualItems.end();
    const int64_t before = known ? previous->second : 0;
    m_virtualItems[id] = stored;
    const bool written = !save || !m_userInfoDB || writeVirNumber(id, stored);
    if (!written) {
        if (known) {
            m_virtualItems[id] = before;
        } else {
            m_virtualItems.erase(id);
        }
    }
    // Sent after a failure too, but only once the old amount is back, so listeners read the value
    // that holds.
    postNotification("EVENT_VIRTUAL_UPDATE");
    return written;
}

bool UserData::writeVirNumber(int id, int64_t stored)
{
    const std::string num = std::to_string(stored);
    // The set of ids with a row chooses between update and insert without asking the database. It
    // must match the table: an update for an absent row would change nothing.
    if (m_virtualItemRows.count(id)) {
        return DBUtil::update(m_userInfoDB, "virtualitem", "num", num,
                              "itemid=" + DBUtil::quoteText(std::to_string(id)), "TEXT");
    }
    // A currency without a row (crystals) would otherwise be lost at the next start.
    if (!DBUtil::insertData(m_userInfoDB, "virtualitem", {"itemid", "num"}, {std::to_string(id), num})) {
        return false;
    }
    // Marked only after the insert held, so a failed one is tried as an insert again next time.
    m_virtualItemRows.insert(id);
    return true;
}

bool UserData::addVirNumber(int id, int64_t amount, bool save)
{
    const int64_t held = getVirAmount(id);
    int64_t total = 0;
    // A sum past the int64 range stops at its end, and cappedAmount then brings it within the
    // ceiling.
    if (__builtin_add_overflow(held, amount, &total)) {
        total = amount > 0 ? INT64_MAX : INT64_MIN;
    }
    // A total of zero or less is refused, so a negative amount cannot empty a currency through
    // this method; subVirNumber can.
    if (total <= 0) {
        return false;
    }
    // Nothing would change, so no row is written and no notification sent. With a ceiling of 1000
    // and 1000 held, adding 50 ends here and still answers true.
    if (cappedAmount(id, total) == held) {
        return true;
    }
    return setVirNumber(id, total, save);
}

bool UserData::subVirNumber(int uiId, int id, int64_t amount, bool save)
{
    int64_t result = 0;
    if (__builtin_sub_overflow(getVirAmount(id), amount, &result)) {
        result = amount > 0 ? 0 : INT64_MAX;
    }
    // The balance stops at 0: with 30 held, taking 50 leaves 0 and answers true. A caller that
    // needs the full price covered must ask hasVirNumber first.
    if (!setVirNumber(id, std::max<int64_t>(result, 0), save)) {
        return false;
    }
    // Reported only after the change held. The amount is clamped because the event takes an int.
    EventInfo::trankItems("mission_cost", uiId, id, static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX)));
    return true;
}

// Amounts and row marks are copied together because a rollback also takes away inserted rows. An
// id still marked as having a row would later be updated instead of inserted, and its amount would
// not reach the table.
HeldCurrencies UserData::heldCurrencies() const
{
    return {m_virtualItems, m_virtualItemRows};
}

// Screens hear of the change only when there was one to take back.
void UserData::restoreCurrencies(const HeldCurrencies& held)
{
    // Compared before the assignments make the two equal. Only memory is put back here; the rows
    // are left to the rollback.
    const bool changed = m_virtualItems != held.amounts;
    m_virtualItems = held.amounts;
    m_virtualItemRows = held.rows;
    if (changed) {
        postNotification("EVENT_VIRTUAL_UPDATE");
    }
}

// Call this after the rollback, not inside the transaction: a connection sees its own uncommitted
// writes, so the row would still show the change.
void UserData::reloadUserRow()
{
    loadUserRow();
}

// Large amounts are cut to whole units of 100000000 or 10000, and the rest is dropped. 1000000 is
// still written out, 1234567 gives 123 with the smaller unit, and 250000000 gives 2 with the
// larger.
std::string UserData::getVirNumberString(int id)
{
    const auto found = m_virtualItems.find(id);
    const int64_t amount = found == m_virtualItems.end() ? 0 : found->second / kVirMask;
    if (amount > 100000000) {
        return std::to_string(amount / 100000000) + VZLanguage::share()->getString("亿");
    }
    if (amount > 1000000) {
        return std::to_string(amount / 10000) + VZLanguage::share()->getString("万");
    }
    return std::to_string(amount);
}

void UserData::initVirtualItemData()
{
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    // sqlite3_get_table returns one flat array whose first row holds the column names, so data
    // starts at r = 1 and cell c of row r is at r * columns + c. The id and amount are taken by
    // position, from the second and third columns, so the table's column order matters.
    if (m_userInfoDB &&
        sqlite3_get_table(m_userInfoDB, "select * from virtualitem", &cells, &rows, &columns,
                          nullptr) == SQLITE_OK &&
        columns >= 3) {
        m_virtualItems.clear();
        m_virtualItemRows.clear();
        for (int r = 1; r <= rows; ++r) {
            // A NULL in the table arrives as a null pointer, which atoi and strtoll must not be
            // given.
            const char* idCell = cells[r * columns + 1];
            const char* numCell = cells[r * columns + 2];
            const int32_t id = std::atoi(idCell ? idCell : "");
            // emplace does not overwrite, so of two rows with the same id the first one counts.
            // The number stays multiplied by the mask.
            m_virtualItems.emplace(id, std::strtoll(numCell ? numCell : "", nullptr, 10));
            m_virtualItemRows.insert(id);
        }
    }
    // Also reached when no query ran; sqlite3_free_table accepts the null pointer it gets then.
    sqlite3_free_table(cells);
    for (int32_t id : kExtraCurrencies) {
        if (m_virtualItems.count(id)) {
            continue;
        }
        if (m_userInfoDB &&
            DBUtil::insertData(m_userInfoDB, "virtualitem", {"itemid", "num"},
                               {std::to_string(id), "0"})) {
            m_virtualItemRows.insert(id);
        }
        // The entry is made even when the insert failed. The id is then not marked as having a
        // row, so the next saved change tries the insert again.
        m_virtualItems[id] = 0;
    }
}

// ---- tasks

std::vector<TaskInfo> UserData::parserTaskInfo()
{
    std::vector<TaskInfo> tasks;
    const std::string text = DataManager::shareDataManager()->getUserData()->getTaskData();
    if (text.empty()) {
        return tasks;
    }
    // A task is stored as "id,progress,state", so "t1,2,0" is task t1 with progress 2 in state 0.
    // A piece without exactly three fields is left out of the list.
    for (const std::string& piece : split(text, ";")) {
        const std::vector<std::string> fields = split(piece, ",");
        if (fields.size() == 3) {
            tasks.push_back({fields[0], leadingInt(fields[1]), leadingInt(fields[2])});
        }
    }
    return tasks;
}

// Applies one event to the stored tasks. With "t1,2,0" and a goal of 5, a matching event of a type
// that counts by ones gives "t1,3,0".
void UserData::finishTask(int requirementType, const std::string& value)
{
    std::vector<TaskInfo> tasks = parserTaskInfo();
    if (tasks.empty()) {
        return;
    }
    TaskData* catalogue = DataCacheManager::shareManager()->getTaskData();
    const int amount = leadingInt(value);
    for (TaskInfo& task : tasks) {
        TaskItemData* definition = catalogue ? catalogue->getTaskDataWithID(task.id) : nullptr;
        // Tasks in state 1, tasks the catalogue does not know, tasks of another type and tasks
        // already at their goal are passed over; they are still written back with the rest.
        if (task.state == 1 || !definition || definition->getRequirement() != requirementType ||
            task.progress >= definition->getAmount()) {
            continue;
        }
        // Type 7 counts only when the value equals the definition's own text. Types 9 and 12 must
        // reach the goal in a single event: with a goal of 500, a value of 400 adds nothing.
        if ((requirementType == 7 && definition->getDuplicate() != value) ||
            ((requirementType == 9 || requirementType == 12) && amount < definition->getAmount())) {
            continue;
        }
        // Types 9 to 12 add the event's value and the others add 1. Types 10 and 11 thus build up
        // over several events, while 9 and 12 get here only with a value that covers the whole
        // goal.
        const bool byValue = requirementType >= 9 && requirementType <= 12;
        task.progress += byValue ? amount : 1;
        // Progress is held at the goal, so 4 plus 3 towards 5 is stored as 5. The state is not
        // changed by reaching it.
        if (task.progress >= definition->getAmount()) {
            task.progress = definition->getAmount();
            DataHooks::shared().setRedPointStatus(17, 2);
        }
    }
    std::vector<std::string> pieces;
    for (const TaskInfo& task : tasks) {
        char piece[128];
        std::snprintf(piece, sizeof piece, "%s,%d,%d", task.id.c_str(), task.progress, task.state);
        pieces.push_back(piece);
    }
    // On failure saveTaskData reloads the fields from the save. Putting this copy back afterwards
    // keeps a task list that was set in memory but not yet written.
    const std::string before = m_taskData;
    m_taskData = merge(pieces, ";");
    if (!saveTaskData()) {
        m_taskData = before;
    }
}

// The three task fields are set in memory by their setters first: a write that did not hold
// takes them back from the save.
bool UserData::saveTaskData()
{
    if (writeColumns({{"taskTime", m_taskTime}, {"taskCount", m_taskCount}, {"taskData", m_taskData}})) {
        return true;
    }
    // Reached only with an open database, because writeColumns answers true without one.
    m_taskTime = getSqlResult("taskTime");
    m_taskCount = getSqlResult("taskCount");
    m_taskData = getSqlResult("taskData");
    return false;
}

// ---- purchases and exchanges

bool UserData::saveChargeCountData(const std::string& productId)
{
    // Product ids are compared as whole text, not as integers. With "a,1" stored, another purchase
    // of a gives "a,2", and a first purchase of b gives "a,1;b,1".
    Pairs pairs = parsePairs(m_chargeCountData);
    bool found = false;
    for (auto& pair : pairs) {
        if (pair.first == productId) {
            pair.second = saturatedSum(pair.second, 1);
            found = true;
        }
    }
    if (!found) {
        pairs.emplace_back(productId, 1);
    }
    return storeText("ChargeCountData", m_chargeCountData, joinPairs(pairs, false));
}

bool UserData::addConvertCount(int id, int n)
{
    // The count is raised in a copy, so the field itself changes only when storeText has written
    // the new text.
    std::string text = m_convertData;
    addToCount(text, id, n);
    return storeText("ConvertData", m_convertData, text);
}

int UserData::getConvertCount(int id)
{
    for (const auto& pair : parsePairs(m_convertData)) {
        if (leadingInt(pair.first) == id) {
            return pair.second;
        }
    }
    // An id without an entry counts as 0, which is also what it has after resetConvertData.
    return 0;
}

bool UserData::addRechareTotal(int money)
{
    // Both totals grow by the same payment but are cleared separately, by resetGiftData0 and
    // resetGiftData1. Writing them together keeps one from growing without the other.
    const int total0 = saturatedSum(m_rechareTotal0, money);
    const int total1 = saturatedSum(m_rechareTotal1, money);
    if (!writeColumns({{"rechare_total0", std::to_string(total0)}, {"rechare_total1", std::to_string(total1)}})) {
        return false;
    }
    m_rechareTotal0 = total0;
    m_rechareTotal1 = total1;
    return true;
}

bool UserData::saveGiftChargeData(const std::string& text)
{
    return storeText("GiftChargeData", m_giftChargeData, text);
}

// This flag and the three saved by the next methods are only ever set to 1 there; the matching
// reset method clears each when its event gets a new version.
bool UserData::saveReceive0()
{
    return storeInt("isReceiveGift0", m_isReceiveGift0, 1);
}

bool UserData::saveReceive1()
{
    return storeInt("isReceiveGift1", m_isReceiveGift1, 1);
}

bool UserData::saveFestivalGift()
{
    return storeInt("isFestivalGift", m_isFestivalGift, 1);
}

bool UserData::saveChristmasGift()
{
    return storeInt("isChristmasGift", m_isChristmasGift, 1);
}

// ---- event resets

bool UserData::newVersionOf(const std::string& config, size_t least, int current, int& version)
{
    // The first piece of config is the version. Any difference from current counts, a lower number
    // too: with current 3, "2;x" answers true and sets version to 2, while "3;x" answers false and
    // leaves version untouched.
    if (config.empty()) {
        return false;
    }
    const std::vector<std::string> pieces = split(config, ";");
    if (pieces.size() < least || leadingInt(pieces[0]) == current) {
        return false;
    }
    version = leadingInt(pieces[0]);
    return true;
}

void UserData::resetGiftData0()
{
    int version = 0;
    // The version is written in the same transaction as the cleared values. If it were stored
    // alone, an interruption would leave old totals under the new version, and the next check
    // would see nothing to reset.
    if (newVersionOf(DataManager::shareDataManager()->getActivityData1(), 2, m_giftVersion0, version) &&
        writeColumns({{"rechare_total0", "0"}, {"giftVersion0", std::to_string(version)}, {"isReceiveGift0", "0"}})) {
        // Memory follows only a write that held; otherwise the old version stays and the next call
        // tries the reset again.
        m_rechareTotal0 = 0;
        m_giftVersion0 = version;
        m_isReceiveGift0 = 0;
    }
}

void UserData::resetGiftData1()
{
    int version = 0;
    if (newVersionOf(DataManager::shareDataManager()->getActivityData2(), 2, m_giftVersion1, version) &&
        writeColumns({{"rechare_total1", "0"}, {"giftVersion1", std::to_string(version)}, {"isReceiveGift1", "0"}})) {
        m_rechareTotal1 = 0;
        m_giftVersion1 = version;
        m_isReceiveGift1 = 0;
    }
}

void UserData::resetSevenGiftData()
{
    const std::string config = DataManager::shareDataManager()->getSevenGiftData();
    if (!config.empty()) {
        Log::sharedLog()->logInfo(3, "resetSevenGiftData %s", config.c_str());
    }
    // A new calendar starts afresh at any length it can have, even one of a single day.
    int version = 0;
    if (newVersionOf(config, ActivityText::leastElements(Activity::SevenGift), m_sevenGiftVersion, version) &&
        writeColumns({{"sevenGiftVersion", std::to_string(version)}, {"sevenGiftTime", ""}, {"sevenGiftIndex", "0"}})) {
        m_sevenGiftVersion = version;
        m_sevenGiftTime.clear();
        m_sevenGiftIndex = 0;
    }
}

void UserData::resetSevenGiftData1()
{
    int version = 0;
    if (newVersionOf(DataManager::shareDataManager()->getSevenGiftData1(),
                     ActivityText::leastElements(Activity::SevenGift1), m_sevenGiftVersion1, version) &&
        writeColumns(
            {{"sevenGiftVersion1", std::to_string(version)}, {"sevenGiftTime1", ""}, {"sevenGiftIndex1", "0"}})) {
        m_sevenGiftVersion1 = version;
        m_sevenGiftTime1.clear();
        m_sevenGiftIndex1 = 0;
    }
}

void UserData::resetFestivalGiftData()
{
    int version = 0;
    if (newVersionOf(DataManager::shareDataManager()->getFestivalGiftData(), 2, m_festivalGiftVersion, version) &&
        writeColumns({{"festivalGiftVersion", std::to_string(version)}, {"isFestivalGift", "0"}})) {
        m_festivalGiftVersion = version;
        m_isFestivalGift = 0;
    }
}

void UserData::resetChristmasGiftData()
{
    int version = 0;
    if (newVersionOf(DataManager::shareDataManager()->getChristmasData(), 2, m_christmasGiftVersion, version) &&
        writeColumns({{"christmasGiftVersion", std::to_string(version)}, {"isChristmasGift", "0"}})) {
        m_christmasGiftVersion = version;
        m_isChristmasGift = 0;
    }
}

void UserData::resetConvertData()
{
    const std::string config = DataManager::shareDataManager()->getConvertData();
    if (!config.empty()) {
        Log::sharedLog()->logInfo(3, "resetConvertData=====%s", config.c_str());
    }
    int version = 0;
    if (newVersionOf(config, 2, m_convertVersion, version) &&
        writeColumns({{"ConvertVersion", std::to_string(version)}, {"ConvertData", ""}})) {
        m_convertVersion = version;
        // Empty text has no entries, so getConvertCount answers 0 for each id from here on.
        m_convertData.clear();
    }
}

void UserData::resetOskraGiftData()
{
    int version = 0;
    if (newVersionOf(DataManager::shareDataManager()->getOskraGiftData(), 2, m_oskraGiftVersion, version) &&
        writeColumns({{"oskraGiftVersion1", std::to_string(version)}, {"oskraGiftTime1", ""}, {"oskraGiftIndex1", "-1"}})) {
        m_oskraGiftVersion = version;
        m_oskraGiftTime.clear();
        // This calendar starts at -1, not at 0 like the other two, and initOskraGift uses the same
        // value.
        m_oskraGiftIndex = -1;
    }
}

// ---- partner gift calendar, season award, tutorial

void UserData::initOskraGift()
{
    m_oskraGiftTime.clear();
    m_oskraGiftIndex = -1;
    m_oskraGiftVersion = 0;
}

void UserData::initOskraGiftData()
{
    // The column names end in 1 although the field names do not.
    m_oskraGiftTime = getSqlResult("oskraGiftTime1");
    const std::string index = getSqlResult("oskraGiftIndex1");
    const std::string version = getSqlResult("oskraGiftVersion1");
    // An empty column leaves the field alone, so initOskraGift must have set the starting values
    // before this runs.
    if (!index.empty()) {
        m_oskraGiftIndex = leadingInt(index);
    }
    if (!version.empty()) {
        m_oskraGiftVersion = leadingInt(version);
    }
}

// The calendar's setters change memory first: a write that did not hold takes the fields back
// from the save.
bool UserData::updateOskraGiftData()
{
    if (writeColumns({{"oskraGiftTime1", m_oskraGiftTime}, {"oskraGiftIndex1", std::to_string(m_oskraGiftIndex)}})) {
        return true;
    }
    // The reset has to come first, because the reload passes over an empty index or version and
    // would keep the value that was not saved.
    initOskraGift();
    initOskraGiftData();
    return false;
}

int UserData::getSeasonAwardData()
{
    // No copy is kept in memory: each call reads the row, and an empty column answers 0.
    return leadingInt(getSqlResult("seasonAward"));
}

bool UserData::setSeasonAwardData(int value)
{
    return writeColumns({{"seasonAward", std::to_string(value)}});
}

bool UserData::saveGuideToDataBase(const std::string& text)
{
    return storeText("guided", m_guided, text);
}

// ---- achievements

void UserData::dealAchievementsCountData(int type, int value)
{
    AchievementsData* catalogue = DataCacheManager::shareManager()->getAchievementsData();
    if (!catalogue || !catalogue->getArrayAchievementsData()) {
        return;
    }
    // Types 4 to 14 add value to a stored total and compare that total. Types 1 to 3 compare value
    // itself, so the caller must pass the full figure, not the increase. Other types unlock
    // nothing.
    const bool counted = type >= 4 && type <= 14;
    // Added once, before the loop: several entries can share a type, and adding inside the loop
    // would count the event once for each of them.
    const int count = counted ? addlAchievementsCountData(type, value) : 0;
    for (engine::Ref* object : *catalogue->getArrayAchievementsData()) {
        auto* entry = static_cast<AchievementsItemData*>(object);
        if (entry->getType() != type) {
            continue;
        }
        const bool reached = type >= 1 && type <= 3 ? value >= entry->getData()
                                                    : counted && count >= entry->getData();
        if (reached) {
            unlockAchievements(entry->getKey(), entry->getID(), entry->getDescribe());
        }
    }
}

int UserData::addlAchievementsCountData(int type, int value)
{
    std::string text = m_achievementsCountData;
    const int count = addToCount(text, type, value);
    if (!storeText("AchievementsCountData", m_achievementsCountData, text)) {
        // The stored total did not change, so the total without this event is returned: 12 reached
        // by adding 5 answers 7, and no achievement unlocks on an unsaved count.
        return count - value;
    }
    return count;
}

bool UserData::isUnlockAchievements(const std::string& key)
{
    if (m_achievementsStatusData.empty()) {
        return false;
    }
    // Whole keys are compared, so "a1" is not found in a list that holds only "a10".
    for (const std::string& unlocked : split(m_achievementsStatusData, ";")) {
        if (unlocked == key) {
            return true;
        }
    }
    return false;
}

void UserData::unlockAchievements(const std::string& key, const std::string&,
                                  const std::string& description)
{
    // dealAchievementsCountData calls this for each entry whose goal is met, at every later event
    // too; this test keeps the unlock and its message to one time.
    if (isUnlockAchievements(key)) {
        return;
    }
    const std::string unlocked = m_achievementsStatusData + (m_achievementsStatusData.empty() ? "" : ";") + key;
    // Stored before the host and the screen hear of it. After a failed write nothing is announced,
    // and a later event can unlock the achievement again.
    if (!storeText("AchievementsStatusData", m_achievementsStatusData, unlocked)) {
        return;
    }
    if (!HostHooks::shared().getToken().empty()) {
        HostHooks::shared().unlockAchievements(key);
    }
    const std::string format = VZLanguage::share()->getString("恭喜您解锁『%s』成就");
    const std::string name = VZLanguage::share()->getString(description);
    UIHooks::shared().showSystemRemind(replaceString(format, "%s", name, 1));
}

// Sends the host the keys that are both unlocked here and named in list. The break sends a key
// once even when list repeats it.
void UserData::compareAchievementsStatusData(const std::string& list)
{
    if (m_achievementsStatusData.empty()) {
        return;
    }
    const std::vector<std::string> reported = split(list, ";");
    for (const std::string& key : split(m_achievementsStatusData, ";")) {
        for (const std::string& other : reported) {
            if (other == key) {
                HostHooks::shared().unlockAchievements(key);
                break;
            }
        }
    }
}

// ---- the key/value table `other`

void UserData::initOtherDB()
{
    if (m_userInfoDB && !DBUtil::isTableExist(m_userInfoDB, "other")) {
        DBUtil::createTable(m_userInfoDB, "other", {"key", "value"});
    }
}

bool UserData::hasOtherRow(const std::string& key)
{
    // count(*) gives a row's presence whatever its value is. An empty answer counts as absent,
    // like "0".
    const std::string rows =
        DBUtil::select(m_userInfoDB, "other", "count(*)", "key=" + DBUtil::quoteText(key));
    return !rows.empty() && rows != "0";
}

std::string UserData::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    const std::string value =
        DBUtil::select(m_userInfoDB, "other", "value", "key=" + DBUtil::quoteText(key));
    // A key stored with an empty value reads the same as a missing key: both give the default.
    return value.empty() ? defaultValue : value;
}

int UserData::getIntForKey(const std::string& key, int defaultValue)
{
    const std::string value = getStringForKey(key, "");
    return value.empty() ? defaultValue : leadingInt(value);
}

float UserData::getFloatForKey(const std::string& key, float defaultValue)
{
    const std::string value = getStringForKey(key, "");
    return value.empty() ? defaultValue : static_cast<float>(std::atof(value.c_str()));
}

bool UserData::getBoolForKey(const std::string& key, bool defaultValue)
{
    const std::string value = getStringForKey(key, "");
    // Stored text other than "0" counts as true, "false" included.
    return value.empty() ? defaultValue : value != "0";
}

void UserData::setStringForKey(const std::string& key, const std::string& value)
{
    // Decided by the row, not by its value: a key stored as "" must not gain a second row.
    if (hasOtherRow(key)) {
        DBUtil::update(m_userInfoDB, "other", "value", value, "key=" + DBUtil::quoteText(key),
                       "TEXT");
    } else {
        DBUtil::insertData(m_userInfoDB, "other", {"key", "value"}, {key, value});
    }
}

void UserData::setIntForKey(const std::string& key, int value)
{
    setStringForKey(key, ConvertToString(value));
}

void UserData::setFloatForKey(const std::string& key, float value)
{
    setStringForKey(key, ConvertToString(value));
}

void UserData::setBoolForKey(const std::string& key, bool value)
{
    // getBoolForKey tests for exactly this "0", so the two must change together.
    setStringForKey(key, value ? "1" : "0");
}

// ---- heroes

void UserData::initRolesData()
{
    m_arrayRoleData->removeAllObjects();
    engine::Array* roles = engine::Array::create();
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    if (m_userInfoDB &&
        sqlite3_get_table(m_userInfoDB, "select roleid from role", &cells, &rows, &columns,
                          nullptr) == SQLITE_OK) {
        for (int r = 1; r <= rows; ++r) {
            RoleData* role = RoleData::create();
            role->initWihtID(cells[r * columns] ? cells[r * columns] : "");
            roles->addObject(role);
        }
    }
    sqlite3_free_table(cells);
    // There are no role rows to read without a database, so the heroes come from the catalogue
    // instead.
    if (!m_userInfoDB) {
        addCatalogueRoles(roles);
    }
    m_arrayRoleData->addObjectsFromArray(sortByLv(roles));
    // StarReset marks that the stars were set from the catalogue once. The mark is written after
    // the reset, so a reset that was cut short runs again at the next start.
    if (m_userInfoDB && getSqlResult("StarReset").empty()) {
        resetHeroStar();
        updateData("StarReset", "1", "TEXT");
    }
}

void UserData::addCatalogueRoles(engine::Array* roles)
{
    for (engine::Ref* object : *RoleInfoData::create()->getArrayItemsData()) {
        auto* hero = static_cast<RoleInfoItemData*>(object);
        RoleData* role = RoleData::create();
        role->initWihtID(hero->getID());
        // Ownership and stars are set from the same catalogue values that initStartRoles puts into
        // a new row.
        role->setISOwen(leadingInt(hero->getOwned()) != 0);
        role->setStar(hero->getStar());
        roles->addObject(role);
    }
}

void UserData::resetHeroStar()
{
    for (engine::Ref* object : *m_arrayRoleData) {
        auto* role = static_cast<RoleData*>(object);
        RoleInfoItemData* entry = RoleInfoData::create()->getRoleInfoItemData(role->getRoleID());
        // A role without a catalogue entry keeps the stars it has.
        if (entry) {
            role->setStar(entry->getStar());
            role->updateData("star", std::to_string(entry->getStar()),
                             "roleid=" + DBUtil::quoteText(entry->getID()));
        }
    }
}

void UserData::initPlayersData()
{
    m_players->removeAllObjects();
    for (engine::Ref* object : *m_arrayRoleData) {
        auto* role = static_cast<RoleData*>(object);
        // m_players holds owned heroes only, so an index into it does not fit m_arrayRoleData.
        if (role->getISOwen()) {
            PlayerData* player = PlayerData::create();
            player->initWithRoleData(role);
            m_players->addObject(player);
        }
    }
    sortPlayersByLv();
}

// A bubble sort with the highest level first; the strict comparison leaves heroes of equal level
// in their order. It reorders the array passed in and returns a new array of the same objects.
// Writing pass + 1 < count keeps a count of 0 out of the loop, where count - 1 would wrap.
engine::Array* UserData::sortByLv(engine::Array* roles)
{
    const unsigned int count = roles->count();
    for (unsigned int pass = 0; pass + 1 < count; ++pass) {
        for (unsigned int i = 0; i + 1 < count - pass; ++i) {
            if (static_cast<RoleData*>(roles->objectAtIndex(i))->getLV() <
                static_cast<RoleData*>(roles->objectAtIndex(i + 1))->getLV()) {
                roles->exchangeObjectAtIndex(i, i + 1);
            }
        }
    }
    return engine::Array::createWithArray(roles);
}

// Works like sortByLv but on m_players in place, so an index found before this call may point to
// another hero afterwards.
void UserData::sortPlayersByLv()
{
    const unsigned int count = m_players->count();
    auto level = [this](unsigned int i) {
        return static_cast<PlayerData*>(m_players->objectAtIndex(i))->getRoleData()->getLV();
    };
    for (unsigned int pass = 0; pass + 1 < count; ++pass) {
        for (unsigned int i = 0; i + 1 < count - pass; ++i) {
            if (level(i) < level(i + 1)) {
                m_players->exchangeObjectAtIndex(i, i + 1);
            }
        }
    }
}

// Searches all heroes, owned or not, and answers null for an unknown id.
RoleData* UserData::getRoleDataByID(const std::string& id)
{
    for (engine::Ref* object : *m_arrayRoleData) {
        auto* role = static_cast<RoleData*>(object);
        if (role->getRoleID() == id) {
            return role;
        }
    }
    return nullptr;
}

int UserData::getPlayerDataIndexById(const std::string& id)
{
    engine::Array* players = DataManager::shareDataManager()->getUserData()->getPlayers();
    for (unsigned int i = 0; i < players->count(); ++i) {
        if (static_cast<PlayerData*>(players->objectAtIndex(i))->getRoleData()->getRoleID() == id) {
            return static_cast<int>(i);
        }
    }
    // 1000 means "not found". addExp and updateExpToDataBase test for this number, so it must
    // change in all three and stay above any real index.
    return 1000;
}

void UserData::addExp(int amount)
{
    // The index is looked up afresh for each hero, because gainExp may have reordered m_players
    // for the one before.
    for (const std::string& id : DataManager::shareDataManager()->getSelectRoles()) {
        const int index = getPlayerDataIndexById(id);
        if (index != 1000) {
            gainExp(static_cast<PlayerData*>(m_players->objectAtIndex(index)), amount);
        }
    }
}

// Experience counts within the current level. With needs of 100 at level 1 and 150 at level 2, a
// hero at level 1 with 80 who gains 200 has 280: less 100 is level 2 with 180, less 150 is level 3
// with 30. The rows are written by updateExpToDataBase.
void UserData::gainExp(PlayerData* player, int amount)
{
    RoleData* role = player->getRoleData();
    engine::Dictionary* levels = DataCacheManager::shareManager()->getDicExpDataCache();
    int exp = role->getExp() + amount;
    int level = role->getLV();
    bool levelled = false;
    // Without a table or an entry for the level this is null, which ends the loop and keeps the
    // experience as it stands.
    auto row = [levels](int lv) {
        return levels ? static_cast<ExpData*>(levels->objectForKey(static_cast<intptr_t>(lv)))
                      : nullptr;
    };
    for (ExpData* need = row(level); need && exp >= need->getExp(); need = row(level)) {
        // At the top level experience stops at that level's need: with a need of 500 and 620
        // reached, 500 is kept and the rest is dropped.
        if (level >= m_maxLevel) {
            exp = need->getExp();
            break;
        }
        exp -= need->getExp();
        role->setLV(++level);
        levelled = true;
        // Levels rise one at a time, so a gain that goes from 9 to 11 still sends the event for
        // 10.
        if (level % 10 == 0) {
            HostHooks::shared().pushEvent("level", std::to_string(level));
        }
    }
    if (levelled) {
        // The owned heroes are kept in level order; a level-up can change it.
        sortPlayersByLv();
        postNotification("EVENT_LV_UPDATE", engine::String::create(role->getRoleID()));
    }
    role->setExp(exp);
    postNotification("EVENT_EXP_UPDATE", engine::String::create(role->getRoleID()));
}

void UserData::updateExpToDataBase()
{
    // Covers the selected heroes, the same ones addExp works on; a selected id that is not owned
    // has no entry in m_players and is skipped.
    for (const std::string& id : DataManager::shareDataManager()->getSelectRoles()) {
        const int index = getPlayerDataIndexById(id);
        if (index == 1000) {
            continue;
        }
        RoleData* role = static_cast<PlayerData*>(m_players->objectAtIndex(index))->getRoleData();
        role->updateData("lv", std::to_string(role->getLV()), role->rowCondition());
        role->updateData("exp", std::to_string(role->getExp()), role->rowCondition());
    }
}

void UserData::setPlayerLv(int lv)
{
    for (engine::Ref* object : *m_players) {
        RoleData* role = static_cast<PlayerData*>(object)->getRoleData();
        role->updateData("lv", std::to_string(lv), role->rowCondition());
        role->updateData("exp", std::to_string(role->getExp()), role->rowCondition());
    }
}

// ---- accessors

sqlite3* UserData::getUserInfoDB() { return m_userInfoDB; }
RoleData* UserData::getRoleData() { return m_roleData; }
BackPackData* UserData::getBackPackData() { return m_backPackData; }
// Hands out the array itself, not a copy, so its order changes with each later sort.
engine::Array* UserData::getPlayers() { return m_players; }
int UserData::getEquipPackNum() { return m_equipPackNum; }
void UserData::setEquipPackNum(int value) { m_equipPackNum = value; }
engine::Array* UserData::getArrayRoleData() { return m_arrayRoleData; }
std::string UserData::getGuided() { return m_guided; }
int UserData::getRechareTotal0() { return m_rechareTotal0; }
int UserData::getRechareTotal1() { return m_rechareTotal1; }
int UserData::getIsReceiveGift0() { return m_isReceiveGift0; }
int UserData::getIsReceiveGift1() { return m_isReceiveGift1; }
std::string UserData::getSevenGiftTime() { return m_sevenGiftTime; }
void UserData::setSevenGiftTime(const std::string& value) { m_sevenGiftTime = value; }
int UserData::getSevenGiftIndex() { return m_sevenGiftIndex; }
void UserData::setSevenGiftIndex(int value) { m_sevenGiftIndex = value; }
int UserData::getIsFestivalGift() { return m_isFestivalGift; }
int UserData::getIsChristmasGift() { return m_isChristmasGift; }
std::string UserData::getTaskTime() { return m_taskTime; }
// Changes memory only; saveTaskData writes it together with the task count and task data.
void UserData::setTaskTime(const std::string& value) { m_taskTime = value; }
std::string UserData::getTaskCount() { return m_taskCount; }
void UserData::setTaskCount(const std::string& value) { m_taskCount = value; }
std::string UserData::getTaskData() { return m_taskData; }
void UserData::setTaskData(const std::string& value) { m_taskData = value; }
std::string UserData::getSevenGiftTime1() { return m_sevenGiftTime1; }
void UserData::setSevenGiftTime1(const std::string& value) { m_sevenGiftTime1 = value; }
int UserData::getSevenGiftIndex1() { return m_sevenGiftIndex1; }
void UserData::setSevenGiftIndex1(int value) { m_sevenGiftIndex1 = value; }
std::string UserData::getGiftChargeData() { return m_giftChargeData; }
std::string UserData::getOskraGiftTime() { return m_oskraGiftTime; }
// Changes memory only; updateOskraGiftData writes it together with the index.
void UserData::setOskraGiftTime(const std::string& value) { m_oskraGiftTime = value; }
int UserData::getOskraGiftIndex() { return m_oskraGiftIndex; }
void UserData::setOskraGiftIndex(int value) { m_oskraGiftIndex = value; }
int UserData::getOskraGiftVersion() { return m_oskraGiftVersion; }
void UserData::setOskraGiftVersion(int value) { m_oskraGiftVersion = value; }
