/*
 * Writes short texts as wobbly handwriting on a PixelCanvas. The pen paths in kPaths are parsed
 * once into a table of glyphs, each a set of point lists on a small grid with its own width.
 * DrawHandwriting splits the text into words, lets ChooseLayout pick line breaks and a scale, then
 * places letters from left to right while WriteGlyph bends each a little. HandwritingLetterHeight
 * runs the same layout without drawing. Both first turn away text with a character that has no
 * glyph, because the helpers below them look glyphs up without a null check.
 */
#include "scene/content/StrokeFont.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <charconv>
#include <string>
#include <vector>

#include "platform/core/NumberText.h"
#include "scene/content/Jitter.h"

namespace schoolday::scene {

namespace {

// Pen paths on the 4 × 6 grid, y up from the baseline. "M x y" lifts the
// pen and puts it down at (x, y), "L x y" draws to (x, y), and
// "A cx cy rx ry from to" draws an elliptic arc, angles in degrees.
struct GlyphPath {
    char character;
    const char* path;
    // Room kept clear on either side, beyond the usual gap between letters.
    float sideGap = 0.0f;
};

// The order of entries does not matter, since Glyphs files them by character code; each character
// must be below 128 to fit that table. Coordinates may start at any x, because ParseGlyph moves
// the leftmost point to the left edge.
constexpr GlyphPath kPaths[] = {
    {'0', "A 2 3 2 3 90 450"},
    {'1', "M 0.8 4.8 L 2 6 L 2 0"},
    {'2', "A 2 4.4 1.9 1.6 165 -40 L 0 0 L 4 0"},
    {'3', "A 2 4.5 1.8 1.5 155 -90 A 2 1.55 2 1.55 90 -160"},
    {'4', "M 3 0 L 3 6 L 0 1.8 L 4 1.8"},
    {'5', "M 3.8 6 L 0.6 6 L 0.3 3.5 A 2 1.9 2 1.9 125 -145"},
    {'6', "A 2 3 2 3 70 190 A 2 1.9 1.95 1.9 180 540"},
    {'7', "M 0 6 L 4 6 L 1.6 0"},
    {'8', "A 2 4.6 1.6 1.4 270 630 A 2 1.6 2 1.6 90 450"},
    {'9', "A 2 4.1 1.9 1.9 0 360 L 3.3 0"},
    {'A', "M 0 0 L 2 6 L 4 0 M 0.7 2.2 L 3.3 2.2"},
    {'B', "M 0 0 L 0 6 L 2.4 6 A 2.4 4.5 1.3 1.5 90 -90 L 0 3 M 2.4 3 A 2.6 1.5 1.4 1.5 90 -90 L 0 0"},
    {'C', "A 2 3 2 3 40 320"},
    {'D', "M 0 0 L 0 6 L 1.4 6 A 1.4 3 2.6 3 90 -90 L 0 0"},
    {'E', "M 4 6 L 0 6 L 0 0 L 4 0 M 0 3 L 3 3"},
    {'F', "M 4 6 L 0 6 L 0 0 M 0 3 L 3 3"},
    {'G', "A 2 3 2 3 40 340 L 4 2.7 L 2.3 2.7"},
    {'H', "M 0 0 L 0 6 M 4 0 L 4 6 M 0 3 L 4 3"},
    {'I', "M 2 0 L 2 6 M 1 6 L 3 6 M 1 0 L 3 0"},
    {'J', "M 4 6 L 4 1.6 A 2 1.6 2 1.6 0 -170"},
    {'K', "M 0 0 L 0 6 M 3.8 6 L 0 2.4 M 1.3 3.6 L 4 0"},
    {'L', "M 0 6 L 0 0 L 4 0"},
    {'M', "M 0 0 L 0 6 L 2 2.5 L 4 6 L 4 0"},
    {'N', "M 0 0 L 0 6 L 4 0 L 4 6"},
    {'O', "A 2 3 2 3 90 450"},
    {'P', "M 0 0 L 0 6 L 2.3 6 A 2.3 4.45 1.7 1.55 90 -90 L 0 2.9"},
    {'Q', "A 2 3 2 3 90 450 M 2.5 1.3 L 4 -0.4"},
    {'R', "M 0 0 L 0 6 L 2.3 6 A 2.3 4.45 1.7 1.55 90 -90 L 0 2.9 M 1.9 2.9 L 4 0"},
    {'S', "A 2 4.5 1.9 1.5 15 270 A 2 1.5 2 1.5 90 -195"},
    {'T', "M 0 6 L 4 6 M 2 6 L 2 0"},
    {'U', "M 0 6 L 0 2 A 2 2 2 2 180 360 L 4 6"},
    {'V', "M 0 6 L 2 0 L 4 6"},
    {'W', "M 0 6 L 1 0 L 2 4 L 3 0 L 4 6"},
    {'X', "M 0 0 L 4 6 M 0 6 L 4 0"},
    {'Y', "M 0 6 L 2 3 L 4 6 M 2 3 L 2 0"},
    {'Z', "M 0 6 L 4 6 L 0 0 L 4 0"},
    // Lower case: x-height 3.6, ascenders to 6, descenders to -2.
    {'a', "A 1.7 1.8 1.7 1.8 0 360 M 3.4 3.6 L 3.4 0"},
    {'b', "M 0 6 L 0 0 M 0 1.8 A 1.7 1.8 1.7 1.8 180 540"},
    {'c', "A 1.8 1.8 1.8 1.8 45 315"},
    {'d', "A 1.7 1.8 1.7 1.8 0 360 M 3.4 6 L 3.4 0"},
    {'e', "M 0.1 1.8 L 3.5 1.8 A 1.8 1.8 1.7 1.8 0 320"},
    {'f', "A 3 4.8 1.2 1.2 20 180 L 1.8 0 M 0.6 3.6 L 3 3.6"},
    {'g', "A 1.7 1.8 1.7 1.8 0 360 M 3.4 3.6 L 3.4 -0.6 A 1.7 -0.6 1.7 1.4 0 -160"},
    {'h', "M 0 6 L 0 0 M 0 2 A 1.7 2 1.7 1.6 180 0 L 3.4 0"},
    {'i', "M 1 0 L 1 3.6 M 1 5 L 1 5.15"},
    {'j', "M 2 3.6 L 2 -1 A 1 -1 1 1 0 -150 M 2 5 L 2 5.15"},
    {'k', "M 0 6 L 0 0 M 3 3.6 L 0 1.4 M 1.1 2.1 L 3.2 0"},
    {'l', "M 0.8 6 L 0.8 0.8 A 1.6 0.8 0.8 0.8 180 300"},
    {'m', "M 0 0 L 0 3.6 M 0 2.4 A 1 2.6 1 1 180 0 L 2 0 M 2 2.4 A 3 2.6 1 1 180 0 L 4 0"},
    {'n', "M 0 0 L 0 3.6 M 0 2.2 A 1.6 2.2 1.6 1.4 180 0 L 3.2 0"},
    {'o', "A 1.8 1.8 1.8 1.8 90 450"},
    {'p', "M 0 3.6 L 0 -2 M 0 1.8 A 1.7 1.8 1.7 1.8 180 540"},
    {'q', "A 1.7 1.8 1.7 1.8 0 360 M 3.4 3.6 L 3.4 -2 L 4 -1.4"},
    {'r', "M 0 0 L 0 3.6 M 0 2.2 A 1.6 2.2 1.6 1.4 180 45"},
    {'s', "A 1.7 2.7 1.5 0.9 15 270 A 1.7 0.9 1.7 0.9 90 -195"},
    {'t', "M 1.4 5.2 L 1.4 0.8 A 2.4 0.8 1 0.8 180 300 M 0 3.6 L 3 3.6"},
    {'u', "M 0 3.6 L 0 1.6 A 1.6 1.6 1.6 1.6 180 360 M 3.2 3.6 L 3.2 0"},
    {'v', "M 0 3.6 L 1.7 0 L 3.4 3.6"},
    {'w', "M 0 3.6 L 1 0 L 2 2.6 L 3 0 L 4 3.6"},
    {'x', "M 0 0 L 3.4 3.6 M 0 3.6 L 3.4 0"},
    {'y', "M 0 3.6 L 1.7 0.2 M 3.4 3.6 L 1 -2"},
    {'z', "M 0 3.6 L 3.4 3.6 L 0 0 L 3.4 0"},
    {'+', "M 2 1 L 2 5 M 0 3 L 4 3"},
    {'-', "M 0.6 3 L 3.4 3"},
    {'=', "M 0.4 2 L 3.6 2 M 0.4 4 L 3.6 4"},
    {'?', "A 2 4.5 1.8 1.5 160 -60 L 2 2 L 2 1.5 M 2 0.15 L 2 0"},
    {'!', "M 2 6 L 2 1.6 M 2 0.15 L 2 0"},
    {'.', "M 2 0.15 L 2 0"},
    {',', "M 2 0.3 L 1.5 -1"},
    {':', "M 2 4.15 L 2 4 M 2 0.15 L 2 0"},
    // A fraction's slash stands clear of its digits, so 1/2 never reads as 42.
    {'/', "M 0.8 0 L 3.2 6", 0.9f},
    {'\'', "M 2 6 L 1.8 4.6"},
    {'(', "A 3.5 3 2.5 3.6 125 235"},
    {')', "A 0.5 3 2.5 3.6 55 -55"},
};

// The heights and gaps here are in grid units and grow with the scale, while kMargin is in canvas
// pixels.
constexpr float kGlyphHeight = 6.0f;
constexpr float kLetterGap = 1.2f;
constexpr float kWordGap = 2.6f;
// Together with the letter height this puts baselines 9 units apart.
constexpr float kLineGap = 3.0f;
// How far g, j, p, q and y reach below the baseline.
constexpr float kDescender = 2.0f;
// Kept free on each side: a 128-pixel canvas leaves 98 pixels for the writing.
constexpr float kMargin = 15.0f;
// Even a single digit should look written, not stamped.
constexpr float kLargestScale = 11.0f;

using Stroke = std::vector<glm::vec2>;

// A parsed character in grid units. The width includes the side gaps, and `defined` tells a real
// glyph from an unused slot of the table.
struct Glyph {
    std::vector<Stroke> strokes;
    float width = 0.0f;
    bool defined = false;
};

// Adds the arc as short straight pieces of at most 12 degrees, both ends included. A full turn
// from 90 to 450 becomes 30 pieces and 31 points. With y up, a rising angle runs counter-clockwise
// and a falling one clockwise. In a stroke that already has points, the pen draws a straight line
// to the arc's start.
void AddArc(Stroke& stroke, const float (&n)[6]) {
    const float from = n[4], to = n[5];
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(to - from) / 12.0f)));
    for (int i = 0; i <= steps; ++i) {
        const float degrees = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const float radians = degrees * 3.14159265f / 180.0f;
        stroke.push_back({n[0] + n[2] * std::cos(radians), n[1] + n[3] * std::sin(radians)});
    }
}

// Reads the next number of a path, skipping spaces.
float NextNumber(std::string_view& path) {
    while (!path.empty() && path.front() == ' ') path.remove_prefix(1);
    float value = 0.0f;
    const std::from_chars_result read = platform::FromChars(path.data(), path.data() + path.size(), value);
    // Drops what was just read, so the next call goes on from there.
    path.remove_prefix(static_cast<std::size_t>(read.ptr - path.data()));
    return value;
}

// Turns a pen path into strokes, then shifts them so that the width can be used directly for
// spacing.
Glyph ParseGlyph(std::string_view path, float sideGap) {
    Glyph glyph;
    glyph.defined = true;
    while (!path.empty()) {
        const char command = path.front();
        path.remove_prefix(1);
        if (command == ' ') continue;
        float n[6] = {};
        for (int i = 0; i < (command == 'A' ? 6 : 2); ++i) n[i] = NextNumber(path);
        // M lifts the pen and so opens a new stroke. A path that begins with an arc, as '0' does,
        // has no M and needs its first stroke opened here.
        if (command == 'M' || glyph.strokes.empty()) glyph.strokes.emplace_back();
        if (command == 'A')
            AddArc(glyph.strokes.back(), n);
        else
            glyph.strokes.back().push_back({n[0], n[1]});
    }
    // Letters sit side by side by their own width, as handwriting does.
    float minX = 1e9f, maxX = -1e9f;
    for (const Stroke& stroke : glyph.strokes)
        for (glm::vec2 p : stroke) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
    // Puts the leftmost point at sideGap. The slash runs from 0.8 to 3.2 with a gap of 0.9, so it
    // moves to 0.9 to 3.3 and gets the width 2.4 + 1.8 = 4.2.
    for (Stroke& stroke : glyph.strokes)
        for (glm::vec2& p : stroke) p.x += sideGap - minX;
    // An upright mark such as '.' has no width of its own; the minimum of 0.6 still gives it some
    // room.
    glyph.width = std::max(maxX - minX, 0.6f) + 2.0f * sideGap;
    return glyph;
}

const std::array<Glyph, 128>& Glyphs() {
    // Built on first use and kept for the rest of the run, so later lookups parse nothing.
    static const std::array<Glyph, 128> glyphs = [] {
        std::array<Glyph, 128> table{};
        for (const GlyphPath& entry : kPaths)
            table[static_cast<unsigned char>(entry.character)] = ParseGlyph(entry.path, entry.sideGap);
        return table;
    }();
    return glyphs;
}

const Glyph* GlyphFor(char c) {
    // char may be signed, so a byte of a UTF-8 sequence could be negative; as unsigned it is 128
    // or more and is turned away before it can index the table.
    const unsigned char code = static_cast<unsigned char>(c);
    if (code >= 128) return nullptr;
    const Glyph& glyph = Glyphs()[code];
    return glyph.defined ? &glyph : nullptr;
}

// Splits at spaces; leading, trailing and doubled spaces give no empty words. The results are
// views into `text` and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The word must be non-empty and every character must have a glyph. The gap after the last letter
// is taken off again: "77" is 4 + 1.2 + 4 = 9.2 units wide.
float WordWidth(std::string_view word) {
    float width = 0.0f;
    for (char c : word) width += GlyphFor(c)->width + kLetterGap;
    return width - kLetterGap;
}

// Covers the words from `from` up to but not including `to`, with a word gap between neighbours:
// two words 4 units wide make 10.6.
float LineWidth(const std::vector<float>& wordWidths, std::size_t from, std::size_t to) {
    float width = 0.0f;
    for (std::size_t i = from; i < to; ++i) width += wordWidths[i] + (i > from ? kWordGap : 0.0f);
    return width;
}

struct Layout {
    std::vector<std::size_t> lineEnds;  // one past the last word of each line
    float scale = 0.0f;
};

// Tries every way to break the words into up to three lines and keeps the
// one that lets the writing be largest.
// The height of `lines` lines of writing; a tail below the last line needs room.
float WritingHeight(float lines, bool descends) {
    // Two lines with a tail need 2 * 6 + 3 + 2 = 17 units.
    return lines * kGlyphHeight + (lines - 1.0f) * kLineGap + (descends ? kDescender : 0.0f);
}

bool Descends(std::string_view text) { return text.find_first_of("gjpqy") != std::string_view::npos; }

// Needs at least one word, or the widest line would be 0 and divide the space. For "7 7 7" on 128
// pixels, one line is 17.2 units wide and allows a scale of 5.7, two lines are 15 high and allow
// 6.5, three are 24 high and allow 4.1, so two lines win.
Layout ChooseLayout(const std::vector<float>& wordWidths, float available, bool descends) {
    const std::size_t n = wordWidths.size();
    Layout best;
    const auto consider = [&](const std::vector<std::size_t>& lineEnds) {
        float widest = 0.0f;
        std::size_t from = 0;
        for (std::size_t to : lineEnds) {
            widest = std::max(widest, LineWidth(wordWidths, from, to));
            from = to;
        }
        const float lines = static_cast<float>(lineEnds.size());
        const float height = WritingHeight(lines, descends);
        const float scale = std::min({available / widest, available / height, kLargestScale});
        // Strictly greater, so the first of equal layouts stays, and one line is tried first. If
        // the margins leave no space, no scale exceeds 0 and the layout keeps no lines, so nothing
        // is drawn.
        if (scale > best.scale) best = {lineEnds, scale};
    };
    consider({n});
    for (std::size_t a = 1; a < n; ++a) {
        consider({a, n});
        for (std::size_t b = a + 1; b < n; ++b) consider({a, b, n});
    }
    return best;
}

void WriteGlyph(PixelCanvas& canvas, const Glyph& glyph, glm::vec2 origin, float scale, float pen, Rgba ink,
                Jitter& jitter) {
    // Tilt, size and shift are drawn once per letter, so its strokes move together; only the small
    // shake below differs from point to point. The tilt is in radians, about 5 degrees either way
    // at most.
    const float tilt = jitter.Between(-0.09f, 0.09f);
    const float grow = jitter.Between(0.92f, 1.06f);
    const glm::vec2 shift{jitter.Between(-0.25f, 0.25f), jitter.Between(-0.25f, 0.25f)};
    const glm::vec2 middle{glyph.width * 0.5f, kGlyphHeight * 0.5f};
    const float c = std::cos(tilt), s = std::sin(tilt);
    constexpr float kSlant = 0.14f;
    for (const Stroke& stroke : glyph.strokes) {
        std::vector<glm::vec2> points;
        for (glm::vec2 p : stroke) {
            // Growing and turning happen about the letter's middle, which keeps it in its place on
            // the line.
            glm::vec2 q = (p - middle) * grow;
            q = glm::vec2(c * q.x - s * q.y, s * q.x + c * q.y) + middle + shift;
            q += glm::vec2(jitter.Between(-0.08f, 0.08f), jitter.Between(-0.08f, 0.08f));
            // Leans the letter to the right around mid-height: a point 3 units above the middle
            // moves 0.42 to the right, one 3 below moves as far to the left.
            q.x += kSlant * (q.y - middle.y);
            // Scaling comes last, so the jitter amounts above are in grid units and look alike at
            // any letter size.
            points.push_back(origin + q * scale);
        }
        canvas.Stroke(points, pen, ink);
    }
}

}  // namespace

std::optional<char> FirstWithoutShape(std::string_view text) {
    // A space is let through because it only separates words. Other blanks, such as a tab, have no
    // glyph and are returned.
    for (char c : text)
        if (c != ' ' && !GlyphFor(c)) return c;
    return std::nullopt;
}

float HandwritingLetterHeight(std::string_view text, int canvasSize) {
    if (FirstWithoutShape(text)) return 0.0f;
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) return 0.0f;
    std::vector<float> wordWidths;
    for (std::string_view word : words) wordWidths.push_back(WordWidth(word));
    const float available = static_cast<float>(canvasSize) - 2.0f * kMargin;
    // The height of a capital in pixels, before jitter; 0 stands for text that would not be drawn.
    // Margin and layout inputs must stay the same as in DrawHandwriting, or this no longer matches
    // the picture.
    return kGlyphHeight * ChooseLayout(wordWidths, available, Descends(text)).scale;
}

void DrawHandwriting(PixelCanvas& canvas, std::string_view text, Rgba ink) {
    if (FirstWithoutShape(text)) return;
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) return;
    std::vector<float> wordWidths;
    for (std::string_view word : words) wordWidths.push_back(WordWidth(word));
    const float size = static_cast<float>(canvas.Size());
    const bool descends = Descends(text);
    const Layout layout = ChooseLayout(wordWidths, size - 2.0f * kMargin, descends);
    const float scale = layout.scale;
    // The pen follows the letter size within bounds: scale 11 would give 6.6 and is held at 6.5,
    // scale 3 would give 1.8 and is raised to 2.2.
    const float pen = std::clamp(scale * 0.6f, 2.2f, 6.5f);
    const float lines = static_cast<float>(layout.lineEnds.size());
    const float height = WritingHeight(lines, descends) * scale;
    // One generator runs through the whole text, so repeated letters differ from each other. The
    // seed covers the spaces too: a doubled space changes the wobble but not the layout.
    Jitter jitter(SeedOf(text));

    // y points up, so the first baseline lies one letter height below the top of the centred
    // block. A single "7" on 128 pixels has scale 11 and height 66, which puts the baseline at 64
    // + 33 - 66 = 31.
    float baseline = size * 0.5f + height * 0.5f - kGlyphHeight * scale;
    std::size_t from = 0;
    for (std::size_t to : layout.lineEnds) {
        // Each line is centred on its own, using the same widths the layout was chosen with.
        float x = size * 0.5f - LineWidth(wordWidths, from, to) * scale * 0.5f;
        for (std::size_t w = from; w < to; ++w) {
            for (char c : words[w]) {
                const Glyph& glyph = *GlyphFor(c);
                WriteGlyph(canvas, glyph, {x, baseline}, scale, pen, ink, jitter);
                x += (glyph.width + kLetterGap) * scale;
            }
            // The last letter already added a letter gap, so only the difference is added and
            // words end up kWordGap apart, as LineWidth counts.
            x += (kWordGap - kLetterGap) * scale;
        }
        baseline -= (kGlyphHeight + kLineGap) * scale;
        from = to;
    }
}

}  // namespace schoolday::scene
