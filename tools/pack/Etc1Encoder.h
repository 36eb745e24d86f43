#pragma once

#include "engine/assets/Image.h"

#include <vector>

// A plain ETC1 encoder for placeholder sheets: individual mode, side-by-side halves, each half
// its average colour with the best modifier table. Good enough for flat panels and text.
class Etc1Encoder {
public:
    // The whole PKM file (header and blocks) of the image's colours; alpha is dropped.
    static std::vector<unsigned char> encodePkm(const engine::Image& image);
};
