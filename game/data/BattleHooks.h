#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <functional>
#include <string>

// What the folders below the battle engine ask of it (game/battle): the drop lists of the mission
// records, the co-op link answers of the host facade, and for the hero screens the co-op state and
// the way back from a battle. Filled by HookConnections::connectBattle (game/app) when the library
// loads; until then a mission has no drops, no co-op link is up and nothing leaves a battle.
struct BattleHooks {
    static BattleHooks& shared();

    // readDropData: a new array of drop records, one per ";"-separated group id.
    std::function<engine::Array*(const std::string& ids, bool heroCopy)> readDropData =
        [](const std::string&, bool) { return engine::Array::create(); };

    // BluetoothHelper's answers to the host facade: the link came up, went down, its state, a
    // message from the peer.
    std::function<void()> blueConnetScuess = [] {};
    std::function<void()> disConnetScuess = [] {};
    std::function<void(bool connected)> setConnectBluetooth = [](bool) {};
    std::function<void(const char* text)> receiveBluetoothData = [](const char*) {};

    // A co-op link is up (BluetoothHelper's ConnectBluetooth flag): asked by the fight, its screens
    // and the hero screens.
    std::function<bool()> isBlueFight = [] { return false; };
    // VZResultManager::returnMainCity: leave the battle for the main city.
    std::function<void()> returnMainCity = [] {};
    // BluetoothHelper::enterMainCity: sends the co-op peer back to its city.
    std::function<void()> enterMainCity = [] {};
    // BluetoothHelper::enterSelectRole: has the co-op client open the hero selection of the
    // mission the host chose.
    std::function<void()> enterSelectRole = [] {};

    // VZMissionManager::getDicDropItems of the current battle: item id to the BackPackItemData of
    // what the battle dropped (the hero dungeon's result lists it); nothing without a battle.
    std::function<engine::Dictionary*()> battleDrops = []() -> engine::Dictionary* { return nullptr; };
    // VZResultManager::getResultState: 1 won, 2 failed, 3 drawn, of the battle last settled; 0
    // before any.
    std::function<int()> resultState = [] { return 0; };
    // VZResultManager::getBattleTime: the seconds the battle last settled lasted.
    std::function<float()> battleTime = [] { return 0.0f; };
};
