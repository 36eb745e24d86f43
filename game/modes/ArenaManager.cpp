/*
 * Holds what an arena battle needs while it runs: both line-ups, the enemy heroes' values and the
 * last result. Teams and values are set separately, so setting new teams leaves earlier values in
 * the map until their hero id is written again. Reporting a result stores it and then opens the
 * result screen.
 */
#include "game/modes/ArenaManager.h"

#include "game/common/Log.h"
#include "game/ui/UIManager.h"

namespace {

const int kArenaResultUi = 313;

} // namespace

ArenaManager* ArenaManager::getInstance()
{
    static ArenaManager* arena = new ArenaManager();
    return arena;
}

int ArenaManager::getEnemeyBattleAttrValueByType(const std::string& key, int type) const
{
    // find is used because operator[] would add an entry for an unknown hero and is not available
    // in a const method.
    const auto values = m_enemyValues.find(key);
    if (values == m_enemyValues.end() || type < 0 || type > 3) {
        return 0;
    }
    return values->second[static_cast<size_t>(type)];
}

void ArenaManager::setEnemyBattleValues(const std::string& key, const std::array<int, 4>& values)
{
    m_enemyValues[key] = values;
}

std::string ArenaManager::slot(const std::array<std::string, 3>& team, int order)
{
    // Slots count from 1, the array from 0: order 1 reads index 0, while 0 or 4 gives an empty
    // text.
    return order >= 1 && order <= 3 ? team[static_cast<size_t>(order - 1)] : std::string();
}

std::string ArenaManager::getMeBattleHeroIdByOrder(int order) const
{
    return slot(m_me, order);
}

std::string ArenaManager::getEnemyBattleHeroIdByOrder(int order) const
{
    return slot(m_enemy, order);
}

std::vector<std::string> ArenaManager::getAllBattleHeroId() const
{
    std::vector<std::string> ids;
    // Looping over pointers avoids copying the two arrays.
    for (const std::array<std::string, 3>* team : {&m_me, &m_enemy}) {
        for (const std::string& id : *team) {
            if (!id.empty()) {
                ids.push_back(id);
            }
        }
    }
    return ids;
}

void ArenaManager::setBattleTeams(const std::array<std::string, 3>& me, const std::array<std::string, 3>& enemy)
{
    m_me = me;
    m_enemy = enemy;
}

void ArenaManager::arenaBattleResult(int state)
{
    Log::sharedLog()->logInfo(3, "ArenaManager::arenaBattleResult(%d)", state);
    // Stored before the screen opens, so getLastBattleResult already gives the new state while it
    // is being shown.
    m_lastResult = state;
    UIManager::shareManager()->showUIById(kArenaResultUi, nullptr);
}
