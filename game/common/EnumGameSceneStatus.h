#pragma once

// The scene-flow status a subsystem asks the root scene for.
enum EnumGameSceneStatus {
    kGameSceneStatusCity = 1,
    kGameSceneStatusMission = 2,
    kGameSceneStatusChooseBattle = 3,
    kGameSceneStatusBluetooth = 4,
    kGameSceneStatusNone = 5,
    kGameSceneStatusGuideFirst = 6,
    kGameSceneStatusTowerMission = 7,
    kGameSceneStatusTowerNext = 8,
    kGameSceneStatusSeasonMission = 9,
    kGameSceneStatusSeasonNext = 10,
};

// The status handed to the loading screen (UI 2).
enum EnumLoadingStatus {
    kLoadingStatusEnterMission = 1,
    kLoadingStatusEnterCity = 2,
    kLoadingStatusBluetooth = 4,
    kLoadingStatusGuideFirst = 6,
    kLoadingStatusChooseBattle = 7,
    kLoadingStatusTowerMission = 8,
    kLoadingStatusTowerNext = 9,
    kLoadingStatusSeasonMission = 10,
    kLoadingStatusSeasonNext = 11,
};
