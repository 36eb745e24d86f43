// The co-op messages a host takes from the client, one a line, in a host battle of the sample's
// mission 101. The first byte picks how many frames run after each message (its low three bits)
// and whether the host has only loaded, so that the client's start begins the battle (bit 3).
#include "tests/fuzz/support/CoopBattle.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    {
        qvfuzz::CoopBattle battle(true, (data[0] & 8) == 0);
        battle.feed(data + 1, size - 1, data[0] & 7);
    }
    qvfuzz::FuzzInput::done();
    return 0;
}
