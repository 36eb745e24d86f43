/*
 * Defines the constant lists that the towers share and the test for boss missions; the lists are
 * read by index, so their order must follow the enums.
 */
#include "game/modes/towers/records/EndlessDefines.h"

const std::vector<std::string> g_listLeaderboardId = {"RVQ_ATTACK", "RVQ_DEFENSE", "RVQ_LIFE", "RVQ_SCROE",
                                                      "RVQ_SEASON_SCORE_%d"};
const std::vector<std::string> g_listMissionTypeImage = {
    "endless/UI_endless_PIC015.png", "endless/UI_endless_PIC015.png", "endless/UI_endless_PIC016.png",
    "endless/UI_endless_PIC016.png"};
const std::vector<std::string> g_listMissionchestImage = {
    "endless/UI_endless_PIC014.png", "endless/UI_endless_PIC014.png", "endless/UI_endless_PIC013.png",
    "endless/UI_endless_PIC013.png"};
const std::vector<std::string> g_listMissionTypeText = {"Normal", "Elite", "Boss", "Big Boss"};
// Entry 0 is empty because the floor panels are numbered from 1.
const std::vector<std::string> g_EndlessFloorWidgetName = {"", "img_bottom", "img_middle", "img_top", "img_temp"};

bool isEndlessMissionBossType(int type)
{
    // Relies on the enum order: 2 and 3 pass, 0 and 1 do not, and a new type numbered above Elite
    // would count as a boss too.
    return type > kEndlessMissionElite;
}
