#pragma once

#include <string>

// One mission of the open floor in a run: its letter on the floor ("A", "B", ...), its mission id
// and its EndlessMissionStatus.
struct EndlessMissionLocalData {
    std::string slot;
    std::string missionId;
    int status = 0;

    // The saved form: mission id, "_", status.
    std::string getData() const;
};
