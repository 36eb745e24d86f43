/*
 * Holds the constant records of the two towers and sends run scores to the leaderboard. A score
 * first goes into the settings store as one packed number, under a key built from the mode and
 * season, and is then submitted if network and login allow it. Otherwise it stays there until
 * uploadEnldessLocalScore tries again, once the story has come far enough. Both ways end in
 * submit, which empties the key after the hand-over, so the stored number is the only state they
 * share.
 */
#include "game/modes/towers/records/EndlessTable.h"

#include "engine/base/String.h"
#include "engine/storage/UserDefault.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/records/SeasonScore.h"

#include <cstdlib>

namespace {

// Means that no score waits: it is the default for a missing key and the value written after a
// submission.
const int kNothingPending = -1;
// The story mission after which the tower gate lets pending scores out.
const int kTowerGateMission = 4025;

// The values match the struct's fields by position, so a field added or moved there needs the same
// change in both rows. In the first row, for example, the 3, 1, 2 after the score key are
// boardIndex, boardClass and boardPeriod.
const EndlessTable s_endlessTable[] = {
    {kEndlessMode, "endless_floor", "endless_role", "endless_chest", 8, 403, 404, 406, 405,
     "data/endlessTower.txt", "data/endlessFloorChest.txt", "EndlessTower", "mission_chapters",
     "endless_tower_group", "gameFightScore", 3, 1, 2, "endless/UI_endless_BG00.png",
     "endless/UI_endless_BG01.png", 341.0f, 341.0f},
    {kSeasonMode, "season_floor", "season_role", "season_chest", 10, 440, 441, 406, 442,
     "data/seasonTower.txt", "data/seasonFloorChest.txt", "EndlessTower", "seasonMissionChapters",
     "seasonTower_group", "gameSeasonScore_%d", 4, 1, 3, "season/UI_endless_BG00.png",
     "season/UI_endless_BG01.png", -341.0f, 341.0f},
};

// The format may take one int: "gameSeasonScore_%d" with 7 gives "gameSeasonScore_7". The buffer
// cuts a result longer than 127 characters.
std::string formatted(const std::string& format, int value)
{
    char text[128];
    std::snprintf(text, sizeof(text), format.c_str(), value);
    return text;
}

int resolveSeason(int season)
{
    return season == -1 ? SeasonData::getPackageSeason() : season;
}

} // namespace

// The pointer leads to a static record, so it stays valid and must not be deleted.
const EndlessTable* getEndlessTable(int mode)
{
    for (const EndlessTable& table : s_endlessTable) {
        if (table.mode == mode) {
            return &table;
        }
    }
    return nullptr;
}

engine::String* EndlessTable::getEndlessScoreBid(int season) const
{
    const std::string& board = g_listLeaderboardId[static_cast<size_t>(boardIndex)];
    if (mode == kEndlessMode) {
        return engine::String::create(board + "_new");
    }
    return mode == kSeasonMode ? engine::String::create(formatted(board, resolveSeason(season))) : nullptr;
}

std::string EndlessTable::getEndlessGameFightScoreKey(int season) const
{
    if (mode == kEndlessMode) {
        return scoreKey + "_new";
    }
    // The season is part of the key, so pending scores of different seasons do not overwrite each
    // other.
    return mode == kSeasonMode ? formatted(scoreKey, resolveSeason(season)) : std::string();
}

bool EndlessTable::uploadEnldessScore(int score, int floor, int season) const
{
    Log::sharedLog()->logInfo(3, "EndlessTable::uploadEnldessScore(%d,%d,%d)", score, floor, season);
    SeasonScore packing;
    const int packed = packing.initFromClient(floor, score, true);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Stored and flushed before the connection is checked, so a result that cannot be sent now is
    // still there for uploadEnldessLocalScore.
    settings->setIntegerForKey(getEndlessGameFightScoreKey(season).c_str(), packed);
    settings->flush();
    return canSubmit("EndlessTable::uploadEnldessScore() - network did not connect.",
                     "EndlessTable::uploadEnldessScore() - user did not login.") &&
        submit(season, packed);
}

bool EndlessTable::uploadEnldessLocalScore(int season) const
{
    Log::sharedLog()->logInfo(3, "EndlessTable::uploadEnldessLocalScore(%d)", season);
    // An empty mission id counts as 0 and is stopped by the gate; 4024 is stopped too, 4025
    // passes.
    const int story = std::atoi(DataManager::shareDataManager()->getUserData()->getMissionByType(1).c_str());
    if (story < kTowerGateMission) {
        Log::sharedLog()->logInfo(3, "EndlessTable::uploadEnldessLocalScore(%d) - current mission id:%d,endless mission id:%d",
                                  season, story, kTowerGateMission);
        return false;
    }
    const std::string prefix = "EndlessTable::uploadEnldessLocalScore(" + std::to_string(season) + ") -- ";
    if (!canSubmit(prefix + "network did not connect.", prefix + "user did not login.")) {
        return false;
    }
    const int pending = engine::UserDefault::getInstance()->getIntegerForKey(
        getEndlessGameFightScoreKey(season).c_str(), kNothingPending);
    if (pending == kNothingPending) {
        Log::sharedLog()->logInfo(3, "%sscore null.", prefix.c_str());
        return false;
    }
    // The number was packed before it was stored, so it goes out unchanged.
    return submit(season, pending);
}

std::string EndlessTable::readData(const std::string& section, const std::string& key, const std::string& def) const
{
    // Preset with the default, which remains when the lookup finds nothing.
    std::string value = def;
    readJson(dataFile, section, key, value);
    return value;
}

bool EndlessTable::canSubmit(const std::string& noNetwork, const std::string& noLogin)
{
    if (!InterfaceManager::isNetConnect()) {
        Log::sharedLog()->logInfo(3, "%s", noNetwork.c_str());
        return false;
    }
    InterfaceManager::isLoginFacebook();
    // The token decides whether there is a login; the result of the call before it is not used.
    if (InterfaceManager::getToken().empty()) {
        Log::sharedLog()->logInfo(3, "%s", noLogin.c_str());
        return false;
    }
    return true;
}

bool EndlessTable::submit(int season, int packed) const
{
    const std::string board = getEndlessScoreBid(season)->getString();
    InterfaceManager::putLBoard(board, packed);
    Log::sharedLog()->logInfo(3, "InterfaceManager::putLBoard(%s,%d)", board.c_str(), packed);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Built from the same season as in the caller, so this resets the key the score was kept
    // under, and a later uploadEnldessLocalScore finds nothing to send.
    settings->setIntegerForKey(getEndlessGameFightScoreKey(season).c_str(), kNothingPending);
    settings->flush();
    return true;
}
