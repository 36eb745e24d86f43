// Scrambled data files (reversed Base64) and Base64 texts.
#include "game/common/RapidData.h"
#include "game/common/VZFileUtils.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    unscrambleRapidData(text);
    VZFileUtils::decodeBase64(text);
    // The same bytes go through a second route, from a file: it is written with .sc on its name
    // and asked for without it.
    qvfuzz::FuzzInput::writeFile("fuzz.txt.sc", data, size);
    std::string plain;
    readRapidData(qvfuzz::FuzzInput::directory() + "fuzz.txt", plain, true);
    return 0;
}
