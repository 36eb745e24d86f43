#pragma once

#include "engine/base/Point.h"

#include <functional>
#include <string>

class VZMissionManager;

// What the fight and the battle's screens ask of the co-op link above them: the reports a host
// sends its peer and the client's own mission manager (whether a link is up is
// BattleHooks::isBlueFight). Filled by HookConnections::connectCoop (game/app, run by
// connectBattle); until then nothing is sent and every battle plays on its own.
struct CoopHooks {
    static CoopHooks& shared();

    // BluetoothHelper::addRole: a hero (role type 0) or a monster (1) entered the field.
    std::function<void(const std::string& roleId, int uniqueNumber, int life, int roleType,
                       const engine::Point& position, bool appear)>
        addRole = [](const std::string&, int, int, int, const engine::Point&, bool) {};
    // BluetoothHelper::setLockWidth: the camera's lock moved.
    std::function<void(float width)> setLockWidth = [](float) {};
    // BluetoothHelper::setGameEffect: 1 the win's effect, 2 the fail's.
    std::function<void(int effect)> setGameEffect = [](int) {};
    // BluetoothHelper::setGameDrop: the won battle's drops, ids and counts joined by ":".
    std::function<void(const std::string& itemIds, const std::string& counts)> setGameDrop =
        [](const std::string&, const std::string&) {};
    // BluetoothHelper::hostGame: the host starts the current mission on both devices.
    std::function<void()> hostGame = [] {};
    // VZBlueMissionManager::create: the mission manager of a co-op client, which plays what the
    // host reports; none without the link.
    std::function<VZMissionManager*()> clientMissionManager = []() -> VZMissionManager* { return nullptr; };
};
