// FontAtlas: one TrueType font baked into a single picture of glyphs, with
// the metrics text layout needs. Plain memory; the renderer uploads the
// picture as a texture. The game's own atlas is baked while the game is
// built (tools/BakeFont.cpp) and only unpacked at start:
//
//     const FontAtlas font = FontAtlas::Built();
//     const FontAtlas::Glyph& g = font.GlyphFor(U'é');   // '?' for a missing glyph
//
// Load() bakes one from a TrueType file (stb_truetype), as the build does:
//
//     std::string error;
//     if (!font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error)) log(error);
//
// Metrics are for a font size of one (one UI unit per em): multiply by the
// size wanted. The picture is the glyphs' coverage, one byte a pixel, rows
// from the top, and u, v follow it (v = 0 at the top row).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace schoolday::render {

class FontAtlas {
public:
    struct Glyph {
        // The glyph's box from the pen on the baseline, y up, per em.
        float left = 0, bottom = 0, right = 0, top = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    // The pixel size glyphs are baked at; larger text is scaled up from it.
    static constexpr float kBakedEmPixels = 48.0f;

    struct Metrics {
        float ascent = 0.8f, descent = -0.2f, lineHeight = 1.2f;
    };

    // The atlas baked into the game when it was built.
    static FontAtlas Built();
    // Bakes the glyphs the game uses from a TrueType file (src/render/FontBaking.cpp).
    bool Load(const std::string& path, std::string& error);
    // Takes glyphs already baked: their boxes, and the picture's coverage
    // (one byte a pixel, rows from the top).
    void Assign(const std::vector<std::pair<char32_t, Glyph>>& glyphs, Metrics metrics, int width, int height,
                const std::uint8_t* coverage);
    bool Loaded() const { return !glyphs_.empty(); }

    // Every glyph, in code point order (what the build bakes).
    std::vector<std::pair<char32_t, Glyph>> Glyphs() const;
    Metrics FontMetrics() const { return {ascent_, descent_, lineHeight_}; }

    const Glyph& GlyphFor(char32_t codepoint) const;
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // One byte a pixel, rows from the top.
    const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> coverage_;
};

// Decodes UTF-8; a broken sequence reads as U+FFFD and decoding goes on.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace schoolday::render
