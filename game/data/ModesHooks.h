#pragma once

#include "game/common/EndlessChestLocalData.h"

#include <functional>
#include <string>
#include <vector>

class UIObject;

// What the folders below the tower modes and the arena ask of them (game/modes), and what the
// battle and the hero screens, side by side with them, read of the towers. Tower entries take the
// mode: 5 the endless tower, 6 the season tower. HookConnections::connectModes (game/app) fills the
// tower entries and the arena's (from ArenaManager), and the tower screens' entries
// (connectTowerRunScreens).
struct ModesHooks {
    static ModesHooks& shared();

    // ---- the save, the records, the message boxes and the host facade

    // The save gained one season chest of the chest type: the season bag's addChest (count 1,
    // notified).
    std::function<void(int chestId)> addSeasonChest = [](int) {};
    // The season keys by server time: SeasonKeyData::checkSaveTime.
    std::function<void(long long now)> seasonKeyCheckSaveTime = [](long long) {};
    // A host answer for a daily counter: applyEndlessGameNumber. False for a key of no counter.
    std::function<bool(const std::string& key, long long storedTime, long long hostTime, const std::string& value)>
        dayCounterAnswer = [](const std::string&, long long, long long, const std::string&) { return false; };
    // The season chest keys: SeasonKeyData::getKeyCost, and buyKey (one key for the price in
    // diamonds, spent for the screen uiId; false when the save did not keep the purchase).
    std::function<int()> seasonKeyCost = [] { return 10; };
    std::function<bool(int uiId, int price)> buySeasonKey = [](int, int) { return false; };
    // The mode's drop-group table (EndlessTable::groupTable); "" for another mode.
    std::function<std::string(int mode)> towerGroupTable = [](int) { return std::string(); };
    // The run's inspire level (EndlessFloorUserData::getInspireLevel).
    std::function<int(int mode)> towerInspireLevel = [](int) { return 0; };
    // The inspire value of a level (TowerInspireData::getInspireValue); -1 when the level has none.
    std::function<int(int level)> inspireValue = [](int) { return -1; };

    // ---- the battle's set-up, drops and settlement, and the tower hero selection

    // The mode's floor screen (EndlessTable::mainUiId); 0 for another mode.
    std::function<int(int mode)> towerMainUiId = [](int) { return 0; };
    // EndlessTable::uploadEnldessScore of the mode.
    std::function<bool(int mode, int score, int floor, int season)> uploadTowerScore = [](int, int, int, int) {
        return false;
    };
    // The open floor's id (counted from 0) and the run score; updateScore stores a new score.
    std::function<int(int mode)> towerFloor = [](int) { return 0; };
    std::function<int(int mode)> towerScore = [](int) { return 0; };
    std::function<bool(int mode, int score)> updateTowerScore = [](int, int) { return false; };
    // The type of a mission on the open floor (EndlessMisionType).
    std::function<int(int mode, const std::string& missionId)> towerMissionType = [](int, const std::string&) {
        return 0;
    };
    // Sets a mission's status on the open floor and saves the floor (EndlessMissionStatus).
    std::function<bool(int mode, const std::string& missionId, int status)> setTowerMissionStatus =
        [](int, const std::string&, int) { return false; };
    // A hero's run record (EndlessRoleUserData::getHero): his life percent and whether he lives.
    std::function<int(int mode, const std::string& heroId)> towerHeroHp = [](int, const std::string&) { return 100; };
    std::function<bool(int mode, const std::string& heroId)> towerHeroAlive = [](int, const std::string&) {
        return true;
    };
    // Saves a hero of the run's line-up, alive with his life percent or dead.
    std::function<bool(int mode, const std::string& heroId, bool alive, int hp)> saveTowerHero =
        [](int, const std::string&, bool, int) { return false; };
    std::function<bool(int mode)> towerAllHeroDead = [](int) { return false; };
    // The run's line-up; without all only the living heroes.
    std::function<std::vector<std::string>(int mode, bool all)> towerBattleHeroes = [](int, bool) {
        return std::vector<std::string>();
    };
    // EndlessRoleUserData::isHeroLastBattle.
    std::function<bool(int mode, const std::vector<std::string>& heroIds, const std::string& heroId, int status)>
        isTowerHeroLastBattle = [](int, const std::vector<std::string>&, const std::string&, int) { return false; };
    // Whether chests may drop (the bag's getDropChest), and whether the season bag has room
    // (SeasonChestUserData::checkDropChestStatus).
    std::function<bool(int mode)> towerDropChest = [](int) { return false; };
    std::function<bool()> seasonChestRoom = [] { return false; };
    // Adds chests to the mode's bag (EndlessChestUserData::addChest).
    std::function<bool(int mode, const EndlessChestLocalData& chest, bool notify)> addTowerChest =
        [](int, const EndlessChestLocalData&, bool) { return false; };
    // The chests a won mission of the type drops on the floor (counted from 1): EndlessFloorChest.
    std::function<std::vector<EndlessChestLocalData>(int mode, int floor, int missionType)> towerFloorChests =
        [](int, int, int) { return std::vector<EndlessChestLocalData>(); };
    // The item whose drop icon shows a chest type in battle (EndlessChestDataType::imageID).
    std::function<int(int mode, int boxType)> towerChestImageId = [](int, int) { return 0; };
    // Ends the mode's play counter for the day (finishEndlessGameNumber of its play key).
    std::function<void(int mode)> finishTowerPlays = [](int) {};
    // isCurrentSeasonEquip and isSeasonChest.
    std::function<bool(int itemId)> isCurrentSeasonEquip = [](int) { return false; };
    std::function<bool(int itemId)> isSeasonChest = [](int) { return false; };
    // EndlessNextMission::updateFloor(mode) on the next-mission screen a wrapper carries (UI 406),
    // and TowerEndShowChestView::updateUI(mode, score, floor) on the run-end screen (UI 412).
    std::function<void(UIObject* screen, int mode)> updateNextFloor = [](UIObject*, int) {};
    std::function<void(UIObject* screen, int mode, int score, int floor)> showTowerEndChests =
        [](UIObject*, int, int, int) {};

    // ---- the arena (ArenaManager, game/modes)

    // getEnemeyBattleAttrValueByType(key, type): an enemy hero's battle value of attribute type 0
    // to 3 (arena enemies in battle).
    std::function<int(const std::string& key, int type)> enemyBattleAttrValue = [](const std::string&, int) {
        return 0;
    };
    // getMeChooseBattleHeroIdx: the slot (1 to 3) of the player's arena team that the hero
    // selection fills.
    std::function<int()> meChooseBattleHeroIdx = [] { return 0; };
    // ArenaManager::getMeBattleHeroIdByOrder / getEnemyBattleHeroIdByOrder: the hero at a team
    // slot 1 to 3, "" when empty; getAllBattleHeroId: both teams' heroes (the battle preloads
    // them); arenaBattleResult(state): settles with 1 win, 2 loss, 3 draw and opens the result.
    std::function<std::string(int order)> arenaMeHeroId = [](int) { return std::string(); };
    std::function<std::string(int order)> arenaEnemyHeroId = [](int) { return std::string(); };
    std::function<std::vector<std::string>()> arenaAllHeroIds = [] { return std::vector<std::string>(); };
    std::function<void(int state)> arenaBattleResult = [](int) {};

    // What the main city and its menu ask of the towers.
    // SeasonData::getSeasonOnlineData (the remote "season_now"), empty without a season, and
    // SeasonData::showSeasonOnlineError.
    std::function<std::string()> seasonOnlineData = [] { return std::string(); };
    std::function<void()> showSeasonOnlineError = [] {};
    // EndlessTable::uploadEnldessLocalScore(-1) of the endless and the season tower: re-sends a
    // pending score.
    std::function<void()> uploadLocalTowerScores = [] {};
    // SeasonKeyData::hasNewKey, and the season chest bag's hasNewChest.
    std::function<bool()> hasNewSeasonKey = [] { return false; };
    std::function<bool()> hasNewSeasonChest = [] { return false; };
    // updataMeBattleData: the arena rebuilds the player's side after its line-up was saved.
    std::function<void()> updateArenaTeam = [] {};
    // startArenaMain for the registry: true once the arena's first request went.
    std::function<bool()> startArenaMain = [] { return false; };
    // firstCollectData: the arena's upload after a login (host facade).
    std::function<void(bool force)> firstCollectData = [](bool) {};
};
