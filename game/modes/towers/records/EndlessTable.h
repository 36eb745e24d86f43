#pragma once

#include <string>

namespace engine {
class String;
}

// The constants in which the two towers differ, one record per mode, built at start and never
// changed. Every tower class and screen takes the mode and reads these values here.
struct EndlessTable {
    int mode;
    // Save tables of the floor progress, the run's heroes and the chest bag.
    std::string floorTable;
    std::string roleTable;
    std::string chestTable;
    // The scene status that starts the next mission of a run.
    int nextFloorStatus;
    // The entry screen, the floor screen, the next-mission screen and the leaderboard screen.
    int enterUiId;
    int mainUiId;
    int nextMissionUiId;
    int rankUiId;
    // The tower data file and the chests per floor (scrambled JSON data files).
    std::string dataFile;
    std::string floorChestFile;
    // Rewarded-video placement of the buy-a-run screen.
    std::string adPlacement;
    // Static tables of the floors and of the drop groups of tower missions.
    std::string chapterTable;
    std::string groupTable;
    // Settings-store key of a pending packed score (for mode 6 a format taking the season).
    std::string scoreKey;
    // Index into g_listLeaderboardId, list class of the rank preview, period type of the requests.
    int boardIndex;
    int boardClass;
    int boardPeriod;
    // Floor background before the run left its first floor, and on every later floor.
    std::string floorBackground;
    std::string floorBackgroundNext;
    // Signed distance and speed (points per second) of one floor's scroll.
    float floorMoveDistance;
    float floorMoveSpeed;

    // The mode's leaderboard id: "RVQ_SCROE_new", or "RVQ_SEASON_SCORE_<season>" (-1: the package
    // season); an auto-released text, none for another mode.
    engine::String* getEndlessScoreBid(int season) const;
    // The settings-store key of the pending score: "gameFightScore_new" or "gameSeasonScore_<season>".
    std::string getEndlessGameFightScoreKey(int season) const;
    // Keeps the packed result (floor, score) pending and submits it; true when the host took it.
    bool uploadEnldessScore(int score, int floor, int season) const;
    // Submits a pending result of an earlier run; true when the host took it.
    bool uploadEnldessLocalScore(int season) const;
    // The text of a section's key in the data file, the default when the file, section or key is
    // missing.
    std::string readData(const std::string& section, const std::string& key, const std::string& def) const;

private:
    // Whether the network and a login allow a submission; logs the matching reason when not.
    static bool canSubmit(const std::string& noNetwork, const std::string& noLogin);
    // Hands the packed value to the host and clears the pending key.
    bool submit(int season, int packed) const;
};

// The record of mode 5 (endless tower) or 6 (season tower); none for another mode.
const EndlessTable* getEndlessTable(int mode);
