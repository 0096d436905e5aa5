/*
 * Text is decoded, wrapped at a trial size, and measured against the box; while it does not fit,
 * the size drops and the wrapping is done again. Once the size is settled, PlaceLines turns the
 * lines into glyph rectangles. Widths are measured at a font size of one and multiplied by the
 * size, so the box width is divided by the size before wrapping.
 */
#include "render/TextLayout.h"

#include <algorithm>

namespace schoolday::render {

namespace {
// There is always at least one paragraph, and a closing line break adds an empty one. "a\r\nb"
// gives "a" and "b"; tabs become spaces so that Wrap can break at them.
std::vector<std::u32string> SplitParagraphs(const std::u32string& text) {
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : text) {
        if (c == U'\n')
            paragraphs.emplace_back();
        else if (c != U'\r')
            paragraphs.back().push_back(c == U'\t' ? U' ' : c);
    }
    return paragraphs;
}

// Greedy wrapping at spaces; a word wider than the line stands alone on it.
std::vector<std::u32string> Wrap(const FontAtlas& font, const std::u32string& text, float widthPerEm) {
    std::vector<std::u32string> lines;
    for (const std::u32string& paragraph : SplitParagraphs(text)) {
        std::u32string line;
        std::size_t start = 0;
        // The test is <= so that an empty paragraph also ends the loop cleanly; it still yields
        // one empty line, which keeps blank lines in the block. Empty words are skipped, so runs
        // of spaces shrink to one.
        while (start <= paragraph.size()) {
            std::size_t end = paragraph.find(U' ', start);
            if (end == std::u32string::npos) end = paragraph.size();
            const std::u32string word = paragraph.substr(start, end - start);
            start = end + 1;
            if (word.empty()) continue;
            const std::u32string longer = line.empty() ? word : line + U' ' + word;
            if (!line.empty() && LineWidth(font, longer) > widthPerEm) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

bool Fits(const FontAtlas& font, const std::vector<std::u32string>& lines, float size, glm::vec2 box) {
    // The 0.1% of slack absorbs float rounding, as a line wrapped to box.x / size may come out a
    // hair over box.x when multiplied back.
    if (static_cast<float>(lines.size()) * font.LineHeight() * size > box.y * 1.001f) return false;
    for (const auto& line : lines)
        if (LineWidth(font, line) * size > box.x * 1.001f) return false;
    return true;
}

// Needs fontSize and lines set already. A block of 40 in a box of 60 has its top at 50 and its
// bottom at 10; one taller than the box sticks out equally above and below.
void PlaceLines(const FontAtlas& font, TextLayout& layout, glm::vec2 box, platform::TextAlign align) {
    const float size = layout.fontSize;
    const float lineHeight = font.LineHeight() * size;
    const float blockHeight = lineHeight * static_cast<float>(layout.lines.size());
    // The block's top, then each baseline an ascent below its line's top.
    const float top = 0.5f * (box.y + blockHeight);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::u32string& line = layout.lines[i];
        const float width = LineWidth(font, line) * size;
        layout.extent.x = std::max(layout.extent.x, width);
        float pen = align == platform::TextAlign::Left    ? 0.0f
                    : align == platform::TextAlign::Right ? box.x - width
                                                          : 0.5f * (box.x - width);
        const float baseline = top - lineHeight * static_cast<float>(i) - font.Ascent() * size;
        for (char32_t c : line) {
            const FontAtlas::Glyph& g = font.GlyphFor(c);
            // Glyphs without an area, such as a space, add no quad but still move the pen.
            if (g.right > g.left && g.top > g.bottom)
                layout.glyphs.push_back({{pen + g.left * size, baseline + g.bottom * size},
                                         {pen + g.right * size, baseline + g.top * size},
                                         {g.u0, g.v1},
                                         {g.u1, g.v0}});
            pen += g.advance * size;
        }
    }
    layout.extent.y = blockHeight;
}
}  // namespace

// A plain sum of advances, the same steps PlaceLines moves its pen by, so measured and placed
// widths agree.
float LineWidth(const FontAtlas& font, const std::u32string& line) {
    float width = 0.0f;
    for (char32_t c : line) width += font.GlyphFor(c).advance;
    return width;
}

TextLayout LayoutText(const FontAtlas& font, const std::string& text, float fontSize, glm::vec2 box,
                      platform::TextAlign align, float smallest) {
    TextLayout layout;
    // The layout returned here is empty, with a font size of 0.
    if (!font.Loaded() || text.empty() || box.x <= 0.0f || box.y <= 0.0f) return layout;
    const std::u32string decoded = DecodeUtf8(text);
    smallest = std::max(smallest, kSmallestFontSize);
    // A requested size below the limit is raised to it: 6 becomes 8.
    float size = std::max(fontSize, smallest);
    std::vector<std::u32string> lines = Wrap(font, decoded, box.x / size);
    // A tenth smaller each step: few steps, and the size lands close to the largest that fits.
    while (!Fits(font, lines, size, box) && size > smallest) {
        // A smaller font takes more on each line, so the lines are wrapped anew. From 10 with a
        // limit of 8 the sizes run 9, 8.1, 8; the clamp lands exactly on the limit, which ends the
        // loop even if the text still overflows.
        size = std::max(size * 0.9f, smallest);
        lines = Wrap(font, decoded, box.x / size);
    }
    layout.fontSize = size;
    layout.lines = std::move(lines);
    PlaceLines(font, layout, box, align);
    return layout;
}

}  // namespace schoolday::render
