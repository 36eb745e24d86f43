// The settings store's file, read at open.
#include "engine/storage/UserDefault.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

// Writes each input to the settings store's file, makes the shared store reload it, and reads one
// key as integer, double and boolean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qvfuzz::FuzzInput::writeFile(engine::UserDefault::fileName(), data, size);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->reload();
    store->getIntegerForKey("a");
    store->getDoubleForKey("a");
    store->getBoolForKey("a");
    return 0;
}
