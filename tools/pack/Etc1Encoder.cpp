/*
 * Cuts the picture into 4x4 blocks, row by row, and appends eight bytes for each behind a 16-byte
 * PKM header. A block is fitted as two independent halves, left and right: the average colour
 * gives the base, then every modifier table is tried and the one with the least squared error
 * kept. The modifiers come from the engine's decoder, so the fit is measured against the values
 * that decoder works with.
 */
#include "tools/pack/Etc1Encoder.h"

#include "engine/assets/Etc1Decoder.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

struct Half {
    int base[3];     // 4-bit
    int table;
    // Index i is column i / 4, row i % 4 of the half, so codes[5] is the second pixel down in the
    // second column.
    int codes[8];    // per pixel of the half, in the order of pixels()
};

void putBigEndian16(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

int clampByte(int value)
{
    return std::min(255, std::max(0, value));
}

// Pixel (x, y) of the block at (bx, by), edge pixels repeated past the image.
const uint8_t* blockPixel(const engine::Image& image, int bx, int by, int x, int y)
{
    // In a picture 5 wide, the second block reads columns 4 to 7, which all become column 4.
    return image.pixel(std::min(bx * 4 + x, image.getWidth() - 1),
        std::min(by * 4 + y, image.getHeight() - 1));
}

Half encodeHalf(const engine::Image& image, int bx, int by, int firstColumn)
{
    Half half{};
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const uint8_t* p = blockPixel(image, bx, by, firstColumn + i / 4, i % 4);
        for (int c = 0; c < 3; ++c) {
            sum[c] += p[c];
        }
    }
    int base8[3];
    for (int c = 0; c < 3; ++c) {
        // A 4-bit base v stands for v * 17, so this rounds the average to the nearest multiple:
        // 100 gives 108 / 17 = 6, which is 102.
        half.base[c] = std::min(15, (sum[c] / 8 + 8) / 17);
        base8[c] = half.base[c] * 17;
    }
    long bestError = LONG_MAX;
    for (int table = 0; table < 8; ++table) {
        long error = 0;
        int codes[8];
        for (int i = 0; i < 8; ++i) {
            const uint8_t* p = blockPixel(image, bx, by, firstColumn + i / 4, i % 4);
            long best = LONG_MAX;
            for (int code = 0; code < 4; ++code) {
                long e = 0;
                for (int c = 0; c < 3; ++c) {
                    const int d = clampByte(base8[c] + engine::Etc1Decoder::modifier(table, code)) - p[c];
                    e += static_cast<long>(d) * d;
                }
                if (e < best) {
                    best = e;
                    codes[i] = code;
                }
            }
            error += best;
        }
        // On a tie the earlier table stays. The first table always beats LONG_MAX, so codes are
        // always filled in.
        if (error < bestError) {
            bestError = error;
            half.table = table;
            std::copy(codes, codes + 8, half.codes);
        }
    }
    return half;
}

void appendBlock(std::vector<unsigned char>& out, const Half& left, const Half& right)
{
    uint64_t bits = 0;
    for (int c = 0; c < 3; ++c) {
        bits |= static_cast<uint64_t>(left.base[c]) << (60 - c * 8);
        bits |= static_cast<uint64_t>(right.base[c]) << (56 - c * 8);
    }
    // Bits 33 and 32 stay zero, which selects individual mode and side-by-side halves.
    bits |= static_cast<uint64_t>(left.table) << 37;
    bits |= static_cast<uint64_t>(right.table) << 34;
    for (int i = 0; i < 16; ++i) {
        const int x = i / 4;
        const int code = x < 2 ? left.codes[i] : right.codes[i - 8];
        // The code's two bits lie 16 apart: code 3 at i = 5 sets bits 21 and 5.
        bits |= static_cast<uint64_t>(code >> 1) << (16 + i);
        bits |= static_cast<uint64_t>(code & 1) << i;
    }
    for (int shift = 56; shift >= 0; shift -= 8) {
        out.push_back(static_cast<unsigned char>(bits >> shift));
    }
}

} // namespace

std::vector<unsigned char> Etc1Encoder::encodePkm(const engine::Image& image)
{
    const int blocksX = (image.getWidth() + 3) / 4;
    const int blocksY = (image.getHeight() + 3) / 4;
    std::vector<unsigned char> out = {'P', 'K', 'M', ' ', '1', '0', 0, 0};
    // Padded size first, then the real one: a 5x5 picture writes 8, 8, 5, 5.
    putBigEndian16(out, blocksX * 4);
    putBigEndian16(out, blocksY * 4);
    putBigEndian16(out, image.getWidth());
    putBigEndian16(out, image.getHeight());
    for (int by = 0; by < blocksY; ++by) {
        for (int bx = 0; bx < blocksX; ++bx) {
            appendBlock(out, encodeHalf(image, bx, by, 0), encodeHalf(image, bx, by, 2));
        }
    }
    return out;
}
