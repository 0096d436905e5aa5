// TextLayout: where each glyph of a Text goes inside its rectangle. Words
// wrap to the rectangle's width at spaces (and at line breaks in the text);
// when the lines do not fit, the font shrinks until they do, down to a
// smallest readable size. The block is centred vertically and aligned
// left, centre or right line by line.
//
//     TextLayout layout = LayoutText(font, "Catch the cheater!", 40, {300, 60}, TextAlign::Centre);
//     for (const PlacedGlyph& g : layout.glyphs) ...   // rectangle units, origin bottom-left
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Text.h"
#include "render/FontAtlas.h"

namespace schoolday::render {

struct PlacedGlyph {
    glm::vec2 min, max;
    // Atlas coordinates of the min and the max corner.
    glm::vec2 uvMin, uvMax;
};

struct TextLayout {
    float fontSize = 0.0f;
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::u32string> lines;
    // The widest line and the block's height.
    glm::vec2 extent{0.0f};
};

// Text never shrinks below this; longer text then overflows its rectangle.
constexpr float kSmallestFontSize = 8.0f;
// The smallest text a player reads comfortably, in screen pixels; the UI
// pass turns it into a smallest font size for the screen's scale.
constexpr float kSmallestReadablePixels = 12.0f;

// `smallest` is how far the font may shrink (at least kSmallestFontSize).
TextLayout LayoutText(const FontAtlas& font, const std::string& text, float fontSize, glm::vec2 box,
                      platform::TextAlign align, float smallest = kSmallestFontSize);
// Width of one line at a font size of one.
float LineWidth(const FontAtlas& font, const std::u32string& line);

}  // namespace schoolday::render
