/*
 * Keeps the heroes of a tower run in the mode's role table, where hero rows and the line-up row
 * share three columns and are told apart by their key. Reads go to the save each time; no hero
 * state is held in memory. getHero combines the hero's row, the line-up and the bonus from
 * checkItem, and the questions about living or dead heroes are built on it. init has to run before
 * the other calls, since it creates the table they use.
 */
#include "game/modes/towers/records/EndlessRoleUserData.h"

#include "engine/base/Array.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonRoleUserData.h"
#include "game/modes/towers/records/TowerInspireData.h"
#include "game/modes/towers/records/TowerInstance.h"

#include <algorithm>
#include <cstdlib>

const char* const EndlessRoleUserData::kLineUpKey = "lineup";
const char* const EndlessRoleUserData::kOldLineUpKey = "1011";

namespace {

const int kFullLife = 100;

std::string heroIdOf(PlayerData* player)
{
    if (RoleInfoItemData* info = player->getRoleInfoData()) {
        return info->getID();
    }
    // A player with neither record yields an empty id, which getHero treats like any id without a
    // row: alive.
    RoleData* role = player->getRoleData();
    return role ? role->getRoleID() : std::string();
}

} // namespace

// The mode must be 5 or 6: for another one getEndlessTable gives no record to take the table name
// from.
EndlessRoleUserData::EndlessRoleUserData(int mode)
    : m_mode(mode), m_table(getEndlessTable(mode)->roleTable, {"id", "status", "hp"})
{
    VZLeakUtils::share()->addClass("EndlessRoleUserData");
}

EndlessRoleUserData::~EndlessRoleUserData()
{
    VZLeakUtils::share()->removeClass("EndlessRoleUserData");
}

bool EndlessRoleUserData::init()
{
    // A table created just now is empty, so an old line-up row is looked for only in one that
    // existed before.
    if (!m_table.exists()) {
        return m_table.create();
    }
    return moveOldLineUp();
}

bool EndlessRoleUserData::moveOldLineUp()
{
    EndlessSaveTable::Rows rows;
    if (!m_table.selectKey(kOldLineUpKey, rows)) {
        return false;
    }
    for (const std::vector<std::string>& row : rows) {
        // An empty life percent marks the line-up; a row that saveHero wrote for hero 1011 has a
        // number there, such as "100", and is skipped.
        if (row.size() < 3 || !row[2].empty()) {
            continue;
        }
        Log::sharedLog()->logInfo(3, "EndlessRoleUserData::init(%s) - line-up moved from %s to %s",
                                  m_table.getName().c_str(), kOldLineUpKey, kLineUpKey);
        // One transaction, so a failure between the deletes and the insert cannot lose the
        // line-up. Deleting the new key as well leaves a single line-up row.
        return m_table.transaction([this, &row] {
            return m_table.deleteKey(kOldLineUpKey) && m_table.deleteKey(kLineUpKey) &&
                m_table.insert({kLineUpKey, row[1], ""});
        });
    }
    return true;
}

void EndlessRoleUserData::checkItem(EndlessHeroLocalData& hero)
{
    // The bonus replaces a life of exactly 100; a hero stored at 60 keeps his 60.
    if (hero.hp != kFullLife) {
        return;
    }
    const int level = getEndlessFloorUserData(kEndlessMode)->getInspireLevel();
    if (level == 0) {
        return;
    }
    if (const TowerInspireData* inspire = TowerInspireData::create(level)) {
        hero.hp = inspire->getInspireValue();
    }
}

EndlessHeroLocalData EndlessRoleUserData::getHero(const std::string& heroId)
{
    EndlessHeroLocalData hero;
    hero.heroId = heroId;
    EndlessSaveTable::Rows rows;
    // A failed query leaves the defaults, so the hero counts as alive at 100 and out of the
    // line-up.
    if (!m_table.selectKey(heroId, rows)) {
        Log::sharedLog()->logInfo(3, "EndlessRoleUserData::getHero(%s) - query failed.", heroId.c_str());
    } else if (!rows.empty() && rows.front().size() >= 3) {
        hero.initStatus(rows.front()[1]);
        hero.hp = std::atoi(rows.front()[2].c_str());
        hero.missionStatus = getMissionStatus(heroId);
    }
    // Runs for heroes without a row too, so an unused hero also gets the bonus.
    checkItem(hero);
    return hero;
}

bool EndlessRoleUserData::saveHero(const EndlessHeroLocalData& hero)
{
    return m_table.replace({hero.heroId, hero.getStatus(), std::to_string(hero.hp)});
}

std::vector<std::string> EndlessRoleUserData::getBattleHero(bool all)
{
    EndlessSaveTable::Rows rows;
    std::vector<std::string> heroes;
    if (!m_table.selectKey(kLineUpKey, rows) || rows.empty() || rows.front().size() < 2) {
        return heroes;
    }
    for (const std::string& id : split(rows.front()[1], ";")) {
        // With all set, getHero is not called. This ends the recursion, because getHero asks
        // getMissionStatus, which reads the line-up with all set.
        if (!id.empty() && (all || getHero(id).lifeStatus == kEndlessHeroAlive)) {
            heroes.push_back(id);
        }
    }
    return heroes;
}

bool EndlessRoleUserData::setBattleHero(const std::vector<std::string>& heroIds)
{
    // The ids are joined in order, as "1001;1005", and the life percent stays empty because the
    // row is no hero.
    return m_table.replace({kLineUpKey, merge(heroIds, ";"), ""});
}

int EndlessRoleUserData::getMissionStatus(const std::string& heroId)
{
    const std::vector<std::string> lineUp = getBattleHero(true);
    const bool inLineUp = std::find(lineUp.begin(), lineUp.end(), heroId) != lineUp.end();
    return inLineUp ? kEndlessHeroInLineUp : kEndlessHeroNotInLineUp;
}

bool EndlessRoleUserData::isHeroLastBattle(const std::vector<std::string>& heroIds, const std::string& heroId,
                                           int status)
{
    if (std::find(heroIds.begin(), heroIds.end(), heroId) == heroIds.end()) {
        return false;
    }
    return status == 0 || getHero(heroId).lifeStatus == status;
}

bool EndlessRoleUserData::allHeroDead()
{
    // The first living hero ends the search; with no players at all the answer is true.
    for (engine::Ref* object : *DataManager::shareDataManager()->getUserData()->getPlayers()) {
        if (getHero(heroIdOf(static_cast<PlayerData*>(object))).lifeStatus == kEndlessHeroAlive) {
            return false;
        }
    }
    return true;
}

bool EndlessRoleUserData::resetAll()
{
    MissionSelectHeroData::create()->clrearHeroData(m_mode);
    Log::sharedLog()->logInfo(3, "EndlessRoleUserData::resetAll(%s)", m_table.getName().c_str());
    return m_table.deleteAll();
}

EndlessRoleUserData* getEndlessRoleUserData(int mode)
{
    return getTowerInstance<EndlessRoleUserData, SeasonRoleUserData>(mode);
}
