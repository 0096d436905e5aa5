/*
 * Unpacks the baked tables into a FontAtlas: glyph records are copied one by one, and the packed
 * coverage is widened to one byte a pixel.
 */
#include "render/BakedFont.h"

#include <cstdint>
#include <vector>

#include "render/FontAtlas.h"

namespace schoolday::render {

FontAtlas FontAtlas::Built() {
    using namespace baked_font;
    std::vector<std::pair<char32_t, Glyph>> glyphs;
    glyphs.reserve(kGlyphCount);
    for (std::size_t i = 0; i < kGlyphCount; ++i) {
        const BakedGlyph& b = kGlyphs[i];
        glyphs.emplace_back(static_cast<char32_t>(b.codepoint),
                            Glyph{b.left, b.bottom, b.right, b.top, b.u0, b.v0, b.u1, b.v1, b.advance});
    }
    const std::size_t width = static_cast<std::size_t>(kWidth), height = static_cast<std::size_t>(kHeight);
    std::vector<std::uint8_t> coverage(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // Two pixel rows share one row of bytes: rows 4 and 5 both read byte row 2, row 4 its high
        // half and row 5 its low half.
        const std::uint8_t* steps = kCoverageSteps + row / 2 * width;
        const int shift = row % 2 == 0 ? 4 : 0;
        std::uint8_t* pixels = coverage.data() + row * width;
        // The shift binds before the mask, leaving 0 to 15; 15 * 17 = 255 is full coverage.
        for (std::size_t column = 0; column < width; ++column)
            pixels[column] = static_cast<std::uint8_t>((steps[column] >> shift & 0x0F) * kCoverageStep);
    }
    FontAtlas atlas;
    atlas.Assign(glyphs, Metrics{kAscent, kDescent, kLineHeight}, kWidth, kHeight, coverage.data());
    return atlas;
}

}  // namespace schoolday::render
