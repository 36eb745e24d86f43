#pragma once

#include <functional>
#include <string>

// What the folders below the host facade ask of it (game/host, InterfaceManager). Filled by
// HookConnections::connectHost (game/app) when the library loads; until then every entry answers
// as a run without a host: the default of a setting, no sign-in, nothing sent.
struct HostHooks {
    static HostHooks& shared();

    // InterfaceManager::getOnlineConfig: a remote setting (the log levels, the analytics address,
    // the hub's activity images).
    std::function<std::string(const std::string& key, const std::string& def, bool cache)> getOnlineConfig =
        [](const std::string&, const std::string& def, bool) { return def; };
    // InterfaceManager::pushEvent: an event report of the save (level reached, chapter cleared).
    std::function<void(const std::string& name, const std::string& value)> pushEvent =
        [](const std::string&, const std::string&) {};
    // InterfaceManager::getToken: the sign-in token; empty when the player is not signed in.
    std::function<std::string()> getToken = [] { return std::string(); };
    // InterfaceManager::unlockAchievements: an achievement the save unlocked.
    std::function<void(const std::string& key)> unlockAchievements = [](const std::string&) {};
    // InterfaceManager::gotoLogin: asks the host for a sign-in (the registry, before the arena).
    std::function<void(bool show, const std::string& from)> gotoLogin = [](bool, const std::string&) {};
    // InterfaceManager::isConnectHost: this device is the host of the co-op link.
    std::function<bool()> isConnectHost = [] { return false; };
    // InterfaceManager::writeDataToConnect: one co-op message to the peer.
    std::function<void(const std::string& text)> writeDataToConnect = [](const std::string&) {};
    // InterfaceManager::disAppConnect: drop the co-op link.
    std::function<void()> disAppConnect = [] {};
};
