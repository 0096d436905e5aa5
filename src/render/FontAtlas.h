// FontAtlas: one TrueType font baked at start-up into a single picture of
// glyphs (stb_truetype), with the metrics text layout needs. Plain memory;
// the renderer uploads the picture as a texture.
//
//     FontAtlas font;
//     std::string error;
//     if (!font.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error)) log(error);
//     const FontAtlas::Glyph& g = font.GlyphFor(U'é');   // '?' for a missing glyph
//
// Metrics are for a font size of one (one UI unit per em): multiply by the
// size wanted. The picture is white with the glyph coverage in alpha, rows
// from the top, and u, v follow it (v = 0 at the top row).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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

    bool Load(const std::string& path, std::string& error);
    bool Loaded() const { return !glyphs_.empty(); }

    const Glyph& GlyphFor(char32_t codepoint) const;
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // RGBA, rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph fallback_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.2f;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

// Decodes UTF-8; a broken sequence reads as U+FFFD and decoding goes on.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace schoolday::render
