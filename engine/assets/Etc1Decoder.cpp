/*
 * Decodes ETC1 texture blocks to RGB and assembles a PKM file's blocks into an RGBA image.
 * decodePkm checks the header and data length before touching any block, then has decodeBlock
 * unpack each one and copies the pixels that lie inside the real image size.
 */
#include "engine/assets/Etc1Decoder.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

const size_t kHeaderSize = 16;
const size_t kBlockSize = 8;

// Rows are picked by a half-block's table number, columns by the pixel's 2-bit code: small plus,
// large plus, small minus, large minus.
const int kModifiers[8][4] = {
    {2, 8, -2, -8},
    {5, 17, -5, -17},
    {9, 29, -9, -29},
    {13, 42, -13, -42},
    {18, 60, -18, -60},
    {24, 80, -24, -80},
    {33, 106, -33, -106},
    {47, 183, -47, -183},
};

int readBigEndian16(const unsigned char* p)
{
    return (p[0] << 8) | p[1];
}

// Repeating the bits stretches the range to a full byte: 0 stays 0, 10 becomes 170 and 15 becomes
// 255.
int expand4(int value)
{
    return (value << 4) | value;
}

// The top three bits fill the low end, so 16 becomes 132 and 31 becomes 255.
int expand5(int value)
{
    return (value << 3) | (value >> 2);
}

// A 3-bit two's complement delta.
int signed3(int value)
{
    return value >= 4 ? value - 8 : value;
}

uint8_t clampByte(int value)
{
    return static_cast<uint8_t>(std::min(255, std::max(0, value)));
}

} // namespace

int Etc1Decoder::modifier(int table, int code)
{
    return kModifiers[table & 7][code & 3];
}

// The size test comes first so that the comparison does not read past a short buffer.
bool Etc1Decoder::isPkm(const unsigned char* data, size_t size)
{
    return size >= kHeaderSize && std::memcmp(data, "PKM ", 4) == 0;
}

void Etc1Decoder::decodeBlock(const unsigned char* block, uint8_t rgb[48])
{
    uint64_t bits = 0;
    for (size_t i = 0; i < kBlockSize; ++i) {
        // The first byte ends up in the highest bits, so the shifts below count from the end of
        // the block.
        bits = (bits << 8) | block[i];
    }
    const auto field = [bits](int shift, int width) {
        return static_cast<int>((bits >> shift) & ((1u << width) - 1));
    };
    const bool differential = field(33, 1) != 0;
    const bool flipped = field(32, 1) != 0;
    int base[2][3];
    for (int channel = 0; channel < 3; ++channel) {
        // The channel fields start 8 bits apart, giving shifts 59, 51 and 43 for red, green and
        // blue.
        const int shift = 59 - channel * 8;
        if (differential) {
            const int first = field(shift, 5);
            // The second colour is stored as an offset of -4 to 3 from the first: 20 with field
            // value 6 gives 18.
            const int second = first + signed3(field(shift - 3, 3));
            base[0][channel] = expand5(first);
            base[1][channel] = expand5(second & 31);
        } else {
            base[0][channel] = expand4(field(shift + 1, 4));
            base[1][channel] = expand4(field(shift - 3, 4));
        }
    }
    const int table[2] = {field(37, 3), field(34, 3)};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            // The block numbers its pixels down the columns while the output runs along rows: x 1,
            // y 2 is pixel 6 here but starts at byte 27 of rgb.
            const int index = x * 4 + y;
            const int code = (field(16 + index, 1) << 1) | field(index, 1);
            // A flipped block is split into top and bottom halves, otherwise into left and right
            // ones.
            const int sub = flipped ? (y >= 2 ? 1 : 0) : (x >= 2 ? 1 : 0);
            const int modifier = kModifiers[table[sub]][code];
            uint8_t* out = &rgb[(y * 4 + x) * 3];
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] = clampByte(base[sub][channel] + modifier);
            }
        }
    }
}

bool Etc1Decoder::decodePkm(const unsigned char* data, size_t size, int& width, int& height,
    std::vector<uint8_t>& rgba)
{
    // isPkm must run first, as it ensures that all 16 header bytes are there to read.
    if (!isPkm(data, size) || readBigEndian16(data + 6) != 0) {
        return false;
    }
    const int paddedWidth = readBigEndian16(data + 8);
    const int paddedHeight = readBigEndian16(data + 10);
    width = readBigEndian16(data + 12);
    height = readBigEndian16(data + 14);
    // Rounds up to whole blocks, so a padded width of 5 takes 2 blocks.
    const int blocksX = (paddedWidth + 3) / 4;
    const int blocksY = (paddedHeight + 3) / 4;
    const bool sizesAgree = width > 0 && height > 0 && width <= blocksX * 4 && height <= blocksY * 4;
    if (!sizesAgree || size < kHeaderSize + static_cast<size_t>(blocksX) * blocksY * kBlockSize) {
        return false;
    }
    // Filling with 255 sets the alpha, since the copy below writes only the three colour bytes.
    rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    uint8_t rgb[48];
    const unsigned char* block = data + kHeaderSize;
    for (int by = 0; by < blocksY; ++by) {
        for (int bx = 0; bx < blocksX; ++bx, block += kBlockSize) {
            decodeBlock(block, rgb);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    const int px = bx * 4 + x;
                    const int py = by * 4 + y;
                    // Drops padding pixels: with a real width of 6, the second block supplies only
                    // its first two columns.
                    if (px < width && py < height) {
                        std::memcpy(&rgba[(static_cast<size_t>(py) * width + px) * 4],
                            &rgb[(y * 4 + x) * 3], 3);
                    }
                }
            }
        }
    }
    return true;
}

} // namespace engine
