#pragma once

#include <functional>

// What the folders below the tower modes and the arena ask of them (game/modes). Temporary until
// they are built: nothing fills these yet, so a season chest is not kept, the arena stays locked and
// the season keys do not move; their owner fills them in a HookConnections::connectModes (game/app).
struct ModesHooks {
    static ModesHooks& shared();

    // The save gained one season-tower chest of the chest type.
    std::function<void(int chestId)> addSeasonChest = [](int) {};
    // The arena rebuilds the player's side after its line-up was saved.
    std::function<void()> updateArenaTeam = [] {};
    // ArenaManager::getInstance()->startArenaMain() for the registry: true once the arena's first
    // request went.
    std::function<bool()> startArenaMain = [] { return false; };
    // The arena's first upload after a login (host facade).
    std::function<void(bool force)> firstCollectData = [](bool) {};
    // The season keys by server time (host facade).
    std::function<void(long long now)> seasonKeyCheckSaveTime = [](long long) {};
};
