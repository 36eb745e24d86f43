#pragma once

#include "game/common/EndlessChestLocalData.h"

#include <string>
#include <vector>

// The towers' answers to the ModesHooks entries (game/data) that the save, the records, the
// message boxes, the host facade, the battle and the hero screens call; HookConnections::
// connectModes (game/app) fills the entries with them. Each reaches the mode's stores through
// their per-mode accessors; a mode other than 5 or 6 answers as the unfilled entry does.
class TowerHookAnswers {
public:
    static void addSeasonChest(int chestId);
    static int seasonKeyCost();
    static bool buySeasonKey(int uiId, int price);
    static std::string towerGroupTable(int mode);
    static int towerInspireLevel(int mode);
    static int inspireValue(int level);

    static int towerMainUiId(int mode);
    static bool uploadTowerScore(int mode, int score, int floor, int season);
    static int towerFloor(int mode);
    static int towerScore(int mode);
    static bool updateTowerScore(int mode, int score);
    static int towerMissionType(int mode, const std::string& missionId);
    static bool setTowerMissionStatus(int mode, const std::string& missionId, int status);
    static int towerHeroHp(int mode, const std::string& heroId);
    static bool towerHeroAlive(int mode, const std::string& heroId);
    static bool saveTowerHero(int mode, const std::string& heroId, bool alive, int hp);
    static bool towerAllHeroDead(int mode);
    static std::vector<std::string> towerBattleHeroes(int mode, bool all);
    static bool isTowerHeroLastBattle(int mode, const std::vector<std::string>& heroIds, const std::string& heroId,
                                      int status);
    static bool towerDropChest(int mode);
    static bool seasonChestRoom();
    static bool addTowerChest(int mode, const EndlessChestLocalData& chest, bool notify);
    static std::vector<EndlessChestLocalData> towerFloorChests(int mode, int floor, int missionType);
    static int towerChestImageId(int mode, int boxType);
    static void finishTowerPlays(int mode);

    TowerHookAnswers() = delete;
};
