// The font atlas baked while the game was built: tools/BakeFont.cpp writes
// these tables into a source file of the build (BakedFontData.cpp), and
// FontAtlas::Built() unpacks them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace schoolday::render::baked_font {

struct BakedGlyph {
    std::uint32_t codepoint;
    float left, bottom, right, top;
    float u0, v0, u1, v1;
    float advance;
};

extern const float kAscent, kDescent, kLineHeight;
extern const int kWidth, kHeight;
extern const BakedGlyph kGlyphs[];
extern const std::size_t kGlyphCount;
// The coverage of a pixel is a whole number of these steps (sixteen in all).
inline constexpr std::uint8_t kCoverageStep = 17;
// Two pixels a byte, rows from the top: the step of a pixel of an even row in
// the high half, the pixel below it in the low half (tools/BakeFont.cpp).
extern const std::uint8_t kCoverageSteps[];

}  // namespace schoolday::render::baked_font
