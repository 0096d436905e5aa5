/*
 * Copies the baked glyph table into the atlas's own glyph type, then passes it with the metrics
 * and coverage to Assign, which copies them, so the result keeps no pointer into the tables.
 */
#include "render/BakedFont.h"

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
    FontAtlas atlas;
    atlas.Assign(glyphs, Metrics{kAscent, kDescent, kLineHeight}, kWidth, kHeight, kCoverage);
    return atlas;
}

}  // namespace schoolday::render
