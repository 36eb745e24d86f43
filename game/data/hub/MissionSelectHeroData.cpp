/*
 * Carries the hero line-up of a mission type between the save table mission_heros and a
 * dictionary. Loading reads the row's text and splits it into the dictionary, in one of two
 * formats chosen by the type. Saving starts from DataManager's selected roles, not from the
 * dictionary, so the selection must be set before updateData() or updateDicHeros() runs. Whether a
 * row was found at load time decides later between update and insert.
 */
#include "game/data/hub/MissionSelectHeroData.h"

#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

namespace {

const int kArenaType = 7;

sqlite3* saveDB()
{
    return DataManager::shareDataManager()->getUserData()->getUserInfoDB();
}

std::string typeCondition(int type)
{
    return "type=" + DBUtil::quoteText(std::to_string(type));
}

} // namespace

MissionSelectHeroData* MissionSelectHeroData::create()
{
    return engine::createWithInit<MissionSelectHeroData>();
}

MissionSelectHeroData::MissionSelectHeroData()
{
    VZLeakUtils::share()->addClass("MissionSelectHeroData");
}

MissionSelectHeroData::~MissionSelectHeroData()
{
    if (m_dicHeros) {
        m_dicHeros->release();
    }
    VZLeakUtils::share()->removeClass("MissionSelectHeroData");
}

bool MissionSelectHeroData::init()
{
    engine::assignRetained(m_dicHeros, engine::Dictionary::create());
    return true;
}

void MissionSelectHeroData::initWithMissionType(int type)
{
    m_type = type;
    sqlite3* handle = saveDB();
    const std::string sql = " select * from mission_heros  where type = " + std::to_string(type);
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    if (handle && sqlite3_get_table(handle, sql.c_str(), &cells, &rows, &columns, nullptr) == SQLITE_OK &&
        rows > 0 && columns >= 3) {
        // sqlite3_get_table puts the column names first, so with three columns cells[3] to
        // cells[5] are the first row and cells[5] is its hero text. An SQL NULL arrives as a null
        // pointer and becomes an empty text.
        m_heros = cells[columns + 2] ? cells[columns + 2] : "";
        m_rowExists = true;
    }
    // Also reached when the query was skipped or failed; freeing a null table does nothing.
    sqlite3_free_table(cells);
    Log::sharedLog()->logInfo(3, "Type(%d) hero list:%s", m_type, m_heros.c_str());
    m_dicHeros->removeAllObjects();
    if (m_type == kArenaType) {
        fillArenaHeros();
    } else {
        fillHeros();
    }
}

// The text is a list of position and hero pairs, keyed here by position: "1;1001;2;0;3;1003" gives
// keys 1 and 3, since hero 0 leaves its position out. A last piece without a partner is ignored.
void MissionSelectHeroData::fillArenaHeros()
{
    const std::vector<std::string> pieces = split(m_heros, ";");
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const int position = std::atoi(pieces[i].c_str());
        const std::string& hero = pieces[i + 1];
        if (position >= 1 && position <= 3 && !hero.empty() && hero != "0") {
            m_dicHeros->setObject(engine::String::create(hero), pieces[i]);
        }
    }
}

// The hero id is both key and value here, so a repeated id takes one entry.
void MissionSelectHeroData::fillHeros()
{
    for (const std::string& hero : getArrayString(m_heros)) {
        if (!hero.empty() && hero != "0") {
            m_dicHeros->setObject(engine::String::create(hero), hero);
        }
    }
}

void MissionSelectHeroData::updateDicHeros()
{
    m_dicHeros->removeAllObjects();
    for (const std::string& hero : DataManager::shareDataManager()->getSelectRoles()) {
        m_dicHeros->setObject(engine::String::create(hero), hero);
    }
}

void MissionSelectHeroData::updateData()
{
    const std::string heros = merge(DataManager::shareDataManager()->getSelectRoles(), ";");
    Log::sharedLog()->logInfo(3, "MissionSelectHeroData::updateData() - %s", heros.c_str());
    if (m_rowExists) {
        DBUtil::update(saveDB(), "mission_heros", "heros", heros, typeCondition(m_type), "TEXT");
    } else {
        DBUtil::insertData(saveDB(), "mission_heros", {"type", "heros"},
                           {std::to_string(m_type), heros});
        // Makes the next save update this row instead of inserting a second one.
        m_rowExists = true;
    }
    if (m_type == kArenaType) {
        ModesHooks::shared().updateArenaTeam();
    }
}

// Only blanks the saved text: the row stays, and the dictionary of a loaded object is not touched.
void MissionSelectHeroData::clrearHeroData(int type)
{
    Log::sharedLog()->logInfo(3, "MissionSelectHeroData::clrearHeroData(%d)", type);
    DBUtil::update(saveDB(), "mission_heros", "heros", "", typeCondition(type), "TEXT");
}

int MissionSelectHeroData::getType() { return m_type; }
void MissionSelectHeroData::setType(int value) { m_type = value; }
std::string MissionSelectHeroData::getHeros() { return m_heros; }
void MissionSelectHeroData::setHeros(const std::string& value) { m_heros = value; }
engine::Dictionary* MissionSelectHeroData::getDicHeros() { return m_dicHeros; }
void MissionSelectHeroData::setDicHeros(engine::Dictionary* value) { engine::assignRetained(m_dicHeros, value); }
