// Armature export files: bones, movements, frames and texture data.
#include "engine/armature/ArmatureDataManager.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = qvfuzz::FuzzInput::writeFile("fuzz.json", data, size);
    engine::ArmatureDataManager* manager = engine::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo(path);
    // The manager is shared by all inputs and the file name is the same each time, so the entry is
    // removed under the path it was added with.
    manager->removeArmatureFileInfo(path);
    qvfuzz::FuzzInput::done();
    return 0;
}
