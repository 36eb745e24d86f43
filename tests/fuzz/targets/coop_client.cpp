// The co-op messages a client takes from the host, one a line, in a client battle of the sample's
// mission 101. The first byte picks how many frames run after each message (its low three bits)
// and whether the messages come while the battle still loads, before its map exists (bit 3).
#include "tests/fuzz/support/CoopBattle.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    {
        qvfuzz::CoopBattle battle(false, (data[0] & 8) == 0);
        battle.feed(data + 1, size - 1, data[0] & 7);
    }
    qvfuzz::FuzzInput::done();
    return 0;
}
