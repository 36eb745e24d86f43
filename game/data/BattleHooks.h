#pragma once

#include "engine/base/Array.h"

#include <functional>
#include <string>

// What the folders below the battle engine ask of it (game/battle): the drop lists of the mission
// records and the co-op link answers of the host facade. Filled by HookConnections::connectBattle
// (game/app) when the library loads; until then a mission has no drops.
struct BattleHooks {
    static BattleHooks& shared();

    // readDropData: a new array of drop records, one per ";"-separated group id.
    std::function<engine::Array*(const std::string& ids, bool heroCopy)> readDropData =
        [](const std::string&, bool) { return engine::Array::create(); };

    // Temporary until the co-op battle is built, none of these is filled: the link came up, went
    // down, its state, a message from the peer.
    std::function<void()> blueConnetScuess = [] {};
    std::function<void()> disConnetScuess = [] {};
    std::function<void(bool connected)> setConnectBluetooth = [](bool) {};
    std::function<void(const char* text)> receiveBluetoothData = [](const char*) {};

    // Temporary until the battle's settlement and the co-op link are built, not filled:
    // VZResultManager::returnMainCity (leave the battle flow for the city: the gift-pack screen
    // closed in a hero trial, the top-up prompt of a battle) and BluetoothHelper::enterMainCity
    // (when this device hosts a co-op battle, the partner device follows to the city).
    std::function<void()> returnMainCity = [] {};
    std::function<void()> enterMainCity = [] {};
};
