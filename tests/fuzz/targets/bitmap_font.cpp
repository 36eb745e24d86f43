// Bitmap-font descriptions (.fnt text).
#include "engine/text/BitmapFont.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::BitmapFont font;
    std::string error;
    // The result and the error text are both dropped: a refused description is a normal outcome.
    font.parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
