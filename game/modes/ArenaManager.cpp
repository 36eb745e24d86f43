#include "game/modes/ArenaManager.h"

ArenaManager* ArenaManager::getInstance()
{
    static ArenaManager* arena = new ArenaManager();
    return arena;
}

int ArenaManager::getEnemeyBattleAttrValueByType(const std::string& key, int type) const
{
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
