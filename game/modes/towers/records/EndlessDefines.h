#pragma once

#include <string>
#include <vector>

// The numbers and constant lists that every tower class and screen shares. The endless tower is
// mission mode 5, the season tower mode 6; one rule set serves both, keyed by the mode.

const int kEndlessMode = 5;
const int kSeasonMode = 6;

// The type of a mission on a floor.
enum EndlessMisionType {
    kEndlessMissionNormal = 0,
    kEndlessMissionElite = 1,
    kEndlessMissionBoss = 2,
    kEndlessMissionBigBoss = 3,
};

// The status of a mission on the open floor.
enum EndlessMissionStatus {
    kEndlessMissionNone = 0,
    kEndlessMissionNotPlayed = 1,
    kEndlessMissionLost = 2,
    kEndlessMissionWon = 3,
};

// A floor panel of the floor screen, named by g_EndlessFloorWidgetName.
enum EndlessFloorIndex {
    kEndlessFloorBottom = 1,
    kEndlessFloorMiddle = 2,
    kEndlessFloorTop = 3,
    kEndlessFloorTemp = 4,
};

// The host leaderboards: 0 combat power, 1 defence, 2 life, 3 the endless tower, 4 the season
// tower (a format taking the season number).
extern const std::vector<std::string> g_listLeaderboardId;
// By mission type.
extern const std::vector<std::string> g_listMissionTypeImage;
extern const std::vector<std::string> g_listMissionchestImage;
// By mission type, for log lines.
extern const std::vector<std::string> g_listMissionTypeText;
// By floor index 0 to 4.
extern const std::vector<std::string> g_EndlessFloorWidgetName;

// Boss and Big Boss missions.
bool isEndlessMissionBossType(int type);
