#pragma once

#include <string>

// One mission of a tower floor: a mission id of the mission table and its EndlessMisionType.
struct NewEndlessMissionData {
    std::string missionId;
    int type = 0;
};
