#pragma once

#include <cstddef>
#include <cstdint>

class VZMission;

namespace qvfuzz {

// One co-op battle of sample mission 101 on the fuzz game, the host's hero 1002 beside the
// client's 1003, with this device as the host or the client of the link; fed received peer
// messages and left when it goes. What this device writes to the link goes nowhere.
class CoopBattle {
public:
    // A started battle runs; one not started has loaded on a host (the client's start begins
    // it) or still loads on a client (no map yet).
    CoopBattle(bool host, bool started);
    ~CoopBattle();

    // Each line of the bytes is one received message; `frames` frames run after each.
    void feed(const uint8_t* data, size_t size, int frames);

    CoopBattle(const CoopBattle&) = delete;
    CoopBattle& operator=(const CoopBattle&) = delete;

private:
    VZMission* m_mission;
};

} // namespace qvfuzz
