#include "engine/assets/Etc1Decoder.h"
#include "engine/assets/Image.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <fstream>

using namespace engine;

namespace {

std::vector<unsigned char> pkmHeader(int paddedW, int paddedH, int w, int h)
{
    std::vector<unsigned char> bytes = {'P', 'K', 'M', ' ', '1', '0', 0, 0};
    for (int v : {paddedW, paddedH, w, h}) {
        bytes.push_back(static_cast<unsigned char>(v >> 8));
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    return bytes;
}

// Individual mode, side by side: left half colour (8,4,2)x17 with table 0, right half
// (4,2,1)x17 with table 7; every pixel index 0 except the pixel at (3,0), index 3 (largest
// negative modifier).
const unsigned char kIndividualBlock[8] = {0x84, 0x42, 0x21, 0x1C, 0x10, 0x00, 0x10, 0x00};

// The baseline start-of-frame marker of a JPEG; its height and width follow at offsets 5 and 7.
const unsigned char kStartOfFrame[] = {0xFF, 0xC0};

} // namespace

TEST(Etc1Decoder, DecodesIndividualAndDifferentialBlocks)
{
    uint8_t rgb[48];
    Etc1Decoder::decodeBlock(kIndividualBlock, rgb);
    EXPECT_EQ(rgb[0], 136 + 2); // (0,0): left half, modifier +2
    EXPECT_EQ(rgb[1], 68 + 2);
    EXPECT_EQ(rgb[2], 34 + 2);
    const uint8_t* right = &rgb[(1 * 4 + 2) * 3]; // (2,1)
    EXPECT_EQ(right[0], 68 + 47);
    const uint8_t* darkest = &rgb[3 * 3]; // (3,0): index 3 of table 7 is -183, clamped
    EXPECT_EQ(darkest[0], 0);

    // Differential, flipped: top colour R=31 -> 255, delta -1 -> 30 -> 247 for the bottom.
    const unsigned char diff[8] = {0xFF, 0x00, 0x00, 0x03, 0, 0, 0, 0};
    Etc1Decoder::decodeBlock(diff, rgb);
    EXPECT_EQ(rgb[0], 255);                  // top row (modifier +2 clamped)
    EXPECT_EQ(rgb[(3 * 4) * 3], 247 + 2);    // bottom row
    EXPECT_EQ(rgb[(3 * 4) * 3 + 1], 0 + 2);
}

TEST(Etc1Decoder, PkmTakesItsPixelSizeFromTheHeader)
{
    std::vector<unsigned char> file = pkmHeader(8, 4, 5, 3);
    for (int i = 0; i < 2; ++i) {
        file.insert(file.end(), kIndividualBlock, kIndividualBlock + 8);
    }
    Image image;
    ASSERT_TRUE(image.initWithFileData(file.data(), file.size())) << image.getError();
    EXPECT_EQ(image.getWidth(), 5);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_EQ(image.pixel(4, 0)[0], 138); // second block's left half
    EXPECT_EQ(image.pixel(4, 0)[3], 255);

    const std::vector<unsigned char> bad[] = {
        std::vector<unsigned char>(file.begin(), file.end() - 1), // data cut short
        pkmHeader(4, 4, 9, 4),                                    // real size beyond the blocks
        pkmHeader(4, 4, 0, 4),
    };
    for (const auto& bytes : bad) {
        Image broken;
        EXPECT_FALSE(broken.initWithFileData(bytes.data(), bytes.size()));
        EXPECT_FALSE(broken.getError().empty());
        EXPECT_TRUE(broken.isEmpty());
    }
}

TEST(Image, PngRoundTripKeepsPixelsAndAlpha)
{
    qvtest::TempDir dir;
    Image image(3, 2);
    const uint8_t colours[6][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
        {10, 20, 30, 40}, {255, 255, 255, 255}, {0, 0, 0, 255}};
    for (int i = 0; i < 6; ++i) {
        std::memcpy(image.pixel(i % 3, i / 3), colours[i], 4);
    }
    ASSERT_TRUE(image.saveToPNG(dir.file("a.png")));
    Image loaded;
    ASSERT_TRUE(loaded.initWithFile(dir.file("a.png"))) << loaded.getError();
    EXPECT_EQ(loaded.getData(), image.getData());
    EXPECT_FALSE(image.saveToPNG(dir.file("missing/dir/a.png")));
}

TEST(Image, DecodesJpegAndRejectsGarbage)
{
    // A flat (200, 100, 50) picture.
    Image jpeg;
    ASSERT_TRUE(jpeg.initWithFile(QV_FIXTURES_DIR "/images/orange16x8.jpg")) << jpeg.getError();
    EXPECT_EQ(jpeg.getWidth(), 16);
    EXPECT_NEAR(jpeg.pixel(5, 5)[0], 200, 4);
    EXPECT_EQ(jpeg.pixel(5, 5)[3], 255);

    const unsigned char garbage[] = "not an image at all";
    Image bad;
    EXPECT_FALSE(bad.initWithFileData(garbage, sizeof garbage));
    EXPECT_FALSE(bad.getError().empty());
    EXPECT_FALSE(bad.initWithFile(QV_FIXTURES_DIR "/images/none.png"));
}

// Sizes come from the headers: beyond 8192 on either side nothing is allocated or decoded.
TEST(Image, PicturesBeyondTheSizeCapAreRefused)
{
    std::ifstream in(QV_FIXTURES_DIR "/images/orange16x8.jpg", std::ios::binary);
    std::vector<unsigned char> jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto frame = std::search(jpeg.begin(), jpeg.end(), std::begin(kStartOfFrame), std::end(kStartOfFrame));
    ASSERT_NE(frame, jpeg.end());
    frame[5] = 0x24; // height 9216
    frame[6] = 0x00;

    Image big;
    EXPECT_FALSE(big.initWithFileData(jpeg.data(), jpeg.size()));
    EXPECT_NE(big.getError().find("9216"), std::string::npos) << big.getError();
    EXPECT_TRUE(big.isEmpty());

    qvtest::TempDir dir;
    Image wide(Image::kMaxSide + 1, 1);
    ASSERT_TRUE(wide.saveToPNG(dir.file("wide.png")));
    Image loaded;
    EXPECT_FALSE(loaded.initWithFile(dir.file("wide.png")));
    EXPECT_NE(loaded.getError().find("8193x1"), std::string::npos) << loaded.getError();
    Image largest(Image::kMaxSide, 1);
    ASSERT_TRUE(largest.saveToPNG(dir.file("largest.png")));
    EXPECT_TRUE(loaded.initWithFile(dir.file("largest.png"))) << loaded.getError();
}
