#pragma once

#include "game/data/ModesHooks.h"
#include "game/ui/screens/UIManager.h"

#include <array>
#include <map>
#include <string>

namespace qvtest {

// The arena teams a battle test fights with, put straight into the hook entries the battle reads
// (the arena manager builds its teams from the save and the account server). Enemy values are
// the battle values by attribute type 0 to 3; the result is kept and opens the arena result (UI
// 313), as the manager's settlement does. Set after the hooks are connected.
class ArenaTeams {
public:
    using Team = std::array<std::string, 3>;
    using Values = std::array<int, 4>;

    static void set(const Team& me, const Team& enemy, const std::map<std::string, Values>& values)
    {
        state() = State{me, enemy, values, 0};
        ModesHooks& hooks = ModesHooks::shared();
        hooks.arenaMeHeroId = [](int order) { return slot(state().me, order); };
        hooks.arenaEnemyHeroId = [](int order) { return slot(state().enemy, order); };
        hooks.arenaAllHeroIds = [] {
            std::vector<std::string> ids;
            for (size_t i = 0; i < 3; ++i) {
                for (const Team* team : {&state().me, &state().enemy}) {
                    if (!(*team)[i].empty()) {
                        ids.push_back((*team)[i]);
                    }
                }
            }
            return ids;
        };
        hooks.enemyBattleAttrValue = [](const std::string& id, int type) {
            auto it = state().values.find(id);
            return it == state().values.end() || type < 0 || type > 3 ? 0 : it->second[static_cast<size_t>(type)];
        };
        hooks.arenaBattleResult = [](int result) {
            state().result = result;
            UIManager::shareManager()->showUIById(313, nullptr);
        };
    }

    // 1 win, 2 loss, 3 draw; 0 before the settlement.
    static int lastResult() { return state().result; }

private:
    struct State {
        Team me;
        Team enemy;
        std::map<std::string, Values> values;
        int result = 0;
    };

    static State& state()
    {
        static State current;
        return current;
    }

    static std::string slot(const Team& team, int order)
    {
        return order >= 1 && order <= 3 ? team[static_cast<size_t>(order - 1)] : std::string();
    }
};

} // namespace qvtest
