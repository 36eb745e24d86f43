#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Reader of PKM files with ETC1 data: a 16-byte header ("PKM ", version "10", format 0,
// padded width and height, then the real width and height, all big-endian) and 8-byte blocks of
// 4x4 pixels. The image takes the real size from the header; ETC1 carries no alpha.
class Etc1Decoder {
public:
    static bool isPkm(const unsigned char* data, size_t size);
    // RGBA pixels of width x height; false when the header or the data length is wrong.
    static bool decodePkm(const unsigned char* data, size_t size, int& width, int& height,
        std::vector<uint8_t>& rgba);
    // One block (big-endian 64 bits) into 16 RGB triples, row by row.
    static void decodeBlock(const unsigned char* block, uint8_t rgb[48]);
    // The intensity modifier of a table (0..7) for a pixel code (0..3).
    static int modifier(int table, int code);
};

} // namespace engine
