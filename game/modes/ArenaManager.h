#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// Temporary stand-in until the arena is built: of the arena manager only what an arena battle
// reads and reports: both teams by slot (1 to 3, "" for an empty slot), the enemy team's battle
// values by hero id (none until a team is set) and the result, which opens the arena result
// screen (UI 313) and is kept for the caller; and the slot of the player's team that the hero
// selection fills (set by the arena's matching screen).
class ArenaManager : public engine::Ref {
public:
    static ArenaManager* getInstance();

    // An enemy hero's value of attribute type 0 attack, 1 defence, 2 life, 3 crit; 0 when unknown.
    int getEnemeyBattleAttrValueByType(const std::string& key, int type) const;
    void setEnemyBattleValues(const std::string& key, const std::array<int, 4>& values);
    // The arena slot (1 to 3) being filled; 0 before one is chosen.
    int getMeChooseBattleHeroIdx() const { return m_meChooseBattleHeroIdx; }
    void setMeChooseBattleHeroIdx(int slot) { m_meChooseBattleHeroIdx = slot; }

    // The hero id at a team slot 1 to 3; "" for an empty slot or another order.
    std::string getMeBattleHeroIdByOrder(int order) const;
    std::string getEnemyBattleHeroIdByOrder(int order) const;
    // The hero ids of both teams, the player's slots first, empty slots left out.
    std::vector<std::string> getAllBattleHeroId() const;
    void setBattleTeams(const std::array<std::string, 3>& me, const std::array<std::string, 3>& enemy);

    // 1 win, 2 loss, 3 draw: kept, then the arena result opens.
    void arenaBattleResult(int state);
    int getLastBattleResult() const { return m_lastResult; }

private:
    ArenaManager() = default;

    static std::string slot(const std::array<std::string, 3>& team, int order);

    std::map<std::string, std::array<int, 4>> m_enemyValues;
    int m_meChooseBattleHeroIdx = 0;
    std::array<std::string, 3> m_me;
    std::array<std::string, 3> m_enemy;
    int m_lastResult = 0;
};
