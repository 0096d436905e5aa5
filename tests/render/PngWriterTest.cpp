// Screenshots go through this encoder; they must read back as they were.
#include <gtest/gtest.h>

#include "render/PngWriter.h"
#include "tests/render/PngReader.h"

namespace schoolday::render {
namespace {

// Encodes a small gradient and compares every decoded pixel with the one it came from. Width and
// height differ, so swapped axes would show, and each row has its own green value, so a wrong row
// order would too.
TEST(PngWriter, WritesAPictureThatReadsBackPixelForPixelWithTheTopRowFirst) {
    const int w = 5, h = 3;
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100),
                                     static_cast<std::uint8_t>(x * y * 17), static_cast<std::uint8_t>(255 - x)});
    testing::Picture picture;
    std::string error;
    ASSERT_TRUE(testing::ReadPng(EncodePng(w, h, rgba), picture, error)) << error;
    ASSERT_EQ(picture.width, w);
    ASSERT_EQ(picture.height, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The file's row y is the picture's row h-1-y: OpenGL reads from the bottom.
            const std::size_t at = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
            // Packed in the same order as Picture::Pixel, red in the highest byte.
            const std::uint32_t expected = (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) |
                                           (std::uint32_t{rgba[at + 2]} << 8) | rgba[at + 3];
            EXPECT_EQ(picture.Pixel(x, y), expected) << x << "," << y;
        }
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSizeAndSaysWhy) {
    std::string error;
    // Four by four pixels at four bytes each need 64 bytes and only 10 are given; the message must
    // state the size needed.
    EXPECT_FALSE(WritePng(::testing::TempDir() + "/never.png", 4, 4, std::vector<std::uint8_t>(10), error));
    EXPECT_NE(error.find("64 bytes"), std::string::npos) << error;
}

TEST(PngWriter, NamesTheFileItCannotWrite) {
    std::string error;
    // The four bytes are right for a 1 by 1 picture, so the size check passes and the missing
    // folder is what makes the call fail.
    EXPECT_FALSE(WritePng("/no/such/folder/shot.png", 1, 1, std::vector<std::uint8_t>(4, 9), error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace schoolday::render
