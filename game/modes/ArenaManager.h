#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <map>
#include <string>

// Temporary stand-in until the arena is built: of the arena manager only the enemy team's battle
// values by hero id, which the arena battle's enemies take (none until a team is set), and the
// slot of the player's team that the hero selection fills (set by the arena's matching screen).
class ArenaManager : public engine::Ref {
public:
    static ArenaManager* getInstance();

    // An enemy hero's value of attribute type 0 attack, 1 defence, 2 life, 3 crit; 0 when unknown.
    int getEnemeyBattleAttrValueByType(const std::string& key, int type) const;
    void setEnemyBattleValues(const std::string& key, const std::array<int, 4>& values);
    // The arena slot (1 to 3) being filled; 0 before one is chosen.
    int getMeChooseBattleHeroIdx() const { return m_meChooseBattleHeroIdx; }
    void setMeChooseBattleHeroIdx(int slot) { m_meChooseBattleHeroIdx = slot; }

private:
    ArenaManager() = default;

    std::map<std::string, std::array<int, 4>> m_enemyValues;
    int m_meChooseBattleHeroIdx = 0;
};
