/*
 * Keeps one font's glyphs, metrics and coverage picture, and turns UTF-8 text into the code points
 * that look glyphs up. Assign replaces all of the font's data together; GlyphFor then answers for
 * any code point, known or not.
 */
#include "render/FontAtlas.h"

#include <algorithm>

namespace schoolday::render {

void FontAtlas::Assign(const std::vector<std::pair<char32_t, Glyph>>& glyphs, Metrics metrics, int width, int height,
                       const std::uint8_t* coverage) {
    glyphs_.clear();
    glyphs_.insert(glyphs.begin(), glyphs.end());
    // Without a '?' the fallback is an empty box of zero advance, so a missing glyph takes no
    // room.
    fallback_ = glyphs_.count(U'?') ? glyphs_[U'?'] : Glyph{};
    ascent_ = metrics.ascent;
    descent_ = metrics.descent;
    lineHeight_ = metrics.lineHeight;
    width_ = width;
    height_ = height;
    // One copy, as it is: the texture takes the coverage as its one channel.
    coverage_.assign(coverage, coverage + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::vector<std::pair<char32_t, FontAtlas::Glyph>> FontAtlas::Glyphs() const {
    std::vector<std::pair<char32_t, Glyph>> glyphs(glyphs_.begin(), glyphs_.end());
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return glyphs;
}

// The reference points into the table or at the fallback, so it must not be kept across an Assign.
const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : fallback_;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) broken = true;
            c = (c << 6) | (next & 0x3F);
        }
        if (broken) {
            out.push_back(U'\uFFFD');
            // Only the lead is skipped, so C3 41 reads as U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace schoolday::render
