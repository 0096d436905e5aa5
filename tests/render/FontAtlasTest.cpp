// The atlas the game starts with is the one baking the font gives, unpacked
// exactly: every glyph's box, the metrics and every pixel.
#include <gtest/gtest.h>

#include "render/FontAtlas.h"
#include "render/FontTexture.h"

namespace schoolday::render {
namespace {

TEST(BuiltFontAtlas, IsExactlyWhatBakingTheFontGives) {
    const FontAtlas built = FontAtlas::Built();
    FontAtlas baked;
    std::string error;
    ASSERT_TRUE(baked.Load(SCHOOLDAY_FONT_FILE, error)) << error;

    ASSERT_EQ(built.Width(), baked.Width());
    ASSERT_EQ(built.Height(), baked.Height());
    EXPECT_TRUE(built.Coverage() == baked.Coverage());
    EXPECT_EQ(built.Ascent(), baked.Ascent());
    EXPECT_EQ(built.Descent(), baked.Descent());
    EXPECT_EQ(built.LineHeight(), baked.LineHeight());
    const auto builtGlyphs = built.Glyphs(), bakedGlyphs = baked.Glyphs();
    ASSERT_EQ(builtGlyphs.size(), bakedGlyphs.size());
    for (std::size_t i = 0; i < builtGlyphs.size(); ++i) {
        const auto& [point, a] = builtGlyphs[i];
        const auto& b = bakedGlyphs[i].second;
        EXPECT_EQ(point, bakedGlyphs[i].first);
        const float mine[] = {a.left, a.bottom, a.right, a.top, a.u0, a.v0, a.u1, a.v1, a.advance};
        const float theirs[] = {b.left, b.bottom, b.right, b.top, b.u0, b.v0, b.u1, b.v1, b.advance};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(mine[k], theirs[k]) << "U+" << std::hex << static_cast<int>(point);
    }
}

// The picture keeps only the rows glyphs use; none may be cut off, and it
// must stay a power of two high for its mipmaps.
TEST(BuiltFontAtlas, KeepsEveryGlyphInsideAPowerOfTwoPicture) {
    const FontAtlas font = FontAtlas::Built();
    const int height = font.Height();
    EXPECT_GT(height, 0);
    EXPECT_EQ(height & (height - 1), 0) << height;
    float lowest = 0;
    for (const auto& [point, g] : font.Glyphs()) {
        EXPECT_LE(g.v1, 1.0f) << static_cast<int>(point);
        lowest = std::max(lowest, g.v1);
    }
    // Trimmed: the lowest glyph reaches into the picture's lower half.
    EXPECT_GT(lowest, 0.5f);
    EXPECT_GT(font.GlyphFor(U'W').advance, font.GlyphFor(U'i').advance);
}

// The font texture's smaller levels, made at start instead of by the driver.
TEST(FontTextureLevels, HalveDownToOnePixelAveragingEachTwoByTwo) {
    // Four by two: coverage 0, 40, 80, 120 on the top row, 200 across the bottom.
    const std::vector<std::uint8_t> coverage = {0, 40, 80, 120, 200, 200, 200, 200};
    const std::vector<MipLevel> levels = SmallerLevels(4, 2, coverage);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].width, 2);
    EXPECT_EQ(levels[0].height, 1);
    EXPECT_EQ(levels[0].pixels, (std::vector<std::uint8_t>{110, 150}));
    EXPECT_EQ(levels[1].width, 1);
    EXPECT_EQ(levels[1].height, 1);
    EXPECT_EQ(levels[1].pixels, (std::vector<std::uint8_t>{130}));

    const FontAtlas font = FontAtlas::Built();
    const std::vector<MipLevel> chain = SmallerLevels(font.Width(), font.Height(), font.Coverage());
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front().width, font.Width() / 2);
    EXPECT_EQ(chain.back().width * chain.back().height, 1);
}

}  // namespace
}  // namespace schoolday::render
