#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Calls the save makes into subsystems that sit above the data layer or are built later (host
// facade, toasts, badges, analytics, towers, arena, monster and chapter records). Each subsystem fills its
// hooks when it starts; an empty hook does nothing, so the save works on its own in tests.
struct SaveHooks {
    // A mission chapter: its id and its mission ids in order.
    using Chapter = std::pair<std::string, std::vector<std::string>>;

    static SaveHooks& shared();

    // Host event report (InterfaceManager::pushEvent).
    std::function<void(const std::string& name, const std::string& value)> pushEvent;
    // The sign-in token; empty when the player is not signed in.
    std::function<std::string()> getToken;
    // Reports an unlocked achievement to the host.
    std::function<void(const std::string& key)> unlockAchievements;
    // The system remind banner.
    std::function<void(const std::string& text)> showSystemRemind;
    // Red-point badge state by id.
    std::function<void(int id, int status)> setRedPointStatus;
    // The analytics record of a currency spend ("mission_cost").
    std::function<void(int uiId, int itemId, long long amount)> recordCost;
    // One season-tower chest of the given chest type.
    std::function<void(int chestId)> addSeasonChest;
    // The arena rebuilds the player's side after its line-up was saved.
    std::function<void()> updateArenaTeam;
    // A role's attribute-group text from its monster record.
    std::function<std::string(const std::string& roleId)> monsterAttribute;
    // The chapters of the current mission type, in order.
    std::function<std::vector<Chapter>()> currentChapters;
};
