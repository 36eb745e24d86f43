#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What is answered by the data layer (game/data) through a seam: the static-data database for
// the localised texts below it, and the records and badges that the save reaches and tests
// replace. Filled by HookConnections::connectData (game/app) when the library loads; until then
// there is no database, no record and no badge.
struct DataHooks {
    // A mission chapter: its id and its mission ids in order.
    using Chapter = std::pair<std::string, std::vector<std::string>>;

    static DataHooks& shared();

    // DataManager::getGameInfoDB of the hub, which the first call creates.
    std::function<sqlite3*()> gameInfoDB = [] { return static_cast<sqlite3*>(nullptr); };
    // VZMonsterData::getAttribute: a role's attribute-group text from its monster record.
    std::function<std::string(const std::string& roleId)> monsterAttribute = [](const std::string&) {
        return std::string();
    };
    // VZMissionChaptersData of the current mission type: its chapters, in order.
    std::function<std::vector<Chapter>()> currentChapters = [] { return std::vector<Chapter>(); };
    // RedPointManager::setRedPointStatus: a badge's state by id.
    std::function<void(int id, int status)> setRedPointStatus = [](int, int) {};
};
