// Pictures: PNG, JPEG and PKM through the one decoder that textures use.
#include "engine/assets/Image.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Image image;
    image.initWithFileData(data, size);
    return 0;
}
