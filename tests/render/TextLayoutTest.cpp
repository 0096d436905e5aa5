// Text fits its widget: wrapped at spaces, shrunk until it fits, aligned.
#include <gtest/gtest.h>

#include "render/TextLayout.h"

namespace schoolday::render {
namespace {

using platform::TextAlign;

// Shares one font between all the tests of the suite, since they only read it. Font() hands it out
// as const to keep one test from affecting the next.
class TextLayoutTest : public ::testing::Test {
protected:
    // gtest calls this once before the suite's first test and TearDownTestSuite once after its
    // last, which is why the font is a static pointer and not a member of each fixture object.
    static void SetUpTestSuite() {
        font_ = new FontAtlas();
        std::string error;
        ASSERT_TRUE(font_->Load(SCHOOLDAY_FONT_FILE, error)) << error;
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    static const FontAtlas& Font() { return *font_; }

    // Cuts each code point down to one char, so it gives readable text for ASCII lines only.
    static std::string Narrow(const std::u32string& line) { return std::string(line.begin(), line.end()); }

    // Glyph corners are measured from the box's own corner at (0, 0). Half a unit of slack is
    // allowed on each side.
    static void ExpectInside(const TextLayout& layout, glm::vec2 box) {
        for (const PlacedGlyph& g : layout.glyphs) {
            EXPECT_GE(g.min.x, -0.5f);
            EXPECT_LE(g.max.x, box.x + 0.5f);
            EXPECT_GE(g.min.y, -0.5f);
            EXPECT_LE(g.max.y, box.y + 0.5f);
        }
    }

private:
    static FontAtlas* font_;
};

FontAtlas* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, ShortTextKeepsItsSizeOnOneLine) {
    const TextLayout layout = LayoutText(Font(), "Play", 34, {360, 100}, TextAlign::Centre);
    EXPECT_FLOAT_EQ(layout.fontSize, 34.0f);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.glyphs.size(), 4u);
    ExpectInside(layout, {360, 100});
}

TEST_F(TextLayoutTest, WrapsAtSpacesNeverInsideAWord) {
    const TextLayout layout = LayoutText(Font(), "Find the student who is cheating in the test", 30, {260, 200},
                                         TextAlign::Left);
    ASSERT_GT(layout.lines.size(), 1u);
    std::string joined;
    // Putting one space between the lines gives back the sentence only if every break fell on a
    // space and that space was dropped from both lines. A word cut in two would gain a space here.
    for (const auto& line : layout.lines) joined += (joined.empty() ? "" : " ") + Narrow(line);
    EXPECT_EQ(joined, "Find the student who is cheating in the test");
    ExpectInside(layout, {260, 200});
}

TEST_F(TextLayoutTest, ShrinksTextThatDoesNotFitUntilItDoes) {
    const glm::vec2 box{96, 96};
    const TextLayout layout = LayoutText(Font(), "Sound on", 34, box, TextAlign::Centre);
    EXPECT_LT(layout.fontSize, 34.0f);
    // The size has to land between the smallest allowed and the 34 asked for; the checks below
    // make sure it shrank far enough to fit.
    EXPECT_GE(layout.fontSize, kSmallestFontSize);
    EXPECT_LE(layout.extent.x, box.x + 0.5f);
    EXPECT_LE(layout.extent.y, box.y + 0.5f);
    ExpectInside(layout, box);
}

// Readable first: a smaller screen sets a larger smallest size, and a text
// authored smaller than it grows to it.
TEST_F(TextLayoutTest, NeverShrinksBelowTheSmallestSizeItIsGiven) {
    // A 40 by 10 box cannot hold a line at size 20, so the lower limit wins over fitting. That is
    // why the glyphs are not checked against the box here.
    const TextLayout tight = LayoutText(Font(), "Sound on", 34, {40, 10}, TextAlign::Centre, 20.0f);
    EXPECT_FLOAT_EQ(tight.fontSize, 20.0f);
    const TextLayout small = LayoutText(Font(), "Hi", 10, {200, 100}, TextAlign::Centre, 16.0f);
    EXPECT_FLOAT_EQ(small.fontSize, 16.0f);
}

// With no space to wrap at, a smaller size is the one way to fit 120 across, although the box has
// height to spare for more lines.
TEST_F(TextLayoutTest, ALongWordShrinksRatherThanBreaking) {
    const TextLayout layout = LayoutText(Font(), "Extraordinarily", 40, {120, 200}, TextAlign::Centre);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_LE(layout.extent.x, 120.5f);
}

TEST_F(TextLayoutTest, LineBreaksInTheTextStartNewLines) {
    const TextLayout layout = LayoutText(Font(), "Day 1\nMonday", 30, {400, 200}, TextAlign::Centre);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(Narrow(layout.lines[1]), "Monday");
}

TEST_F(TextLayoutTest, AlignsEachLineLeftCentreOrRight) {
    const glm::vec2 box{400, 60};
    // Measures the glyphs themselves, not the space reserved for them, which is why a few units
    // are allowed at either edge.
    auto leftEdge = [&](TextAlign align) { return LayoutText(Font(), "Hi", 30, box, align).glyphs.front().min.x; };
    auto rightEdge = [&](TextAlign align) { return LayoutText(Font(), "Hi", 30, box, align).glyphs.back().max.x; };
    EXPECT_LT(leftEdge(TextAlign::Left), 5.0f);
    // For centred text the gaps on both sides are equal, so the two edges add up to the box width:
    // 190 and 210, for example, make 400.
    EXPECT_NEAR(leftEdge(TextAlign::Centre) + rightEdge(TextAlign::Centre), box.x, 6.0f);
    EXPECT_GT(rightEdge(TextAlign::Right), box.x - 5.0f);
}

TEST_F(TextLayoutTest, CentresTheBlockVertically) {
    const TextLayout layout = LayoutText(Font(), "Menu", 30, {300, 200}, TextAlign::Centre);
    float low = 1e9f, high = -1e9f;
    for (const auto& g : layout.glyphs) {
        low = std::min(low, g.min.y);
        high = std::max(high, g.max.y);
    }
    // The middle of the glyphs is compared with half the box height, 100. The tolerance is wide
    // because letters do not fill their line evenly above and below.
    EXPECT_NEAR(0.5f * (low + high), 100.0f, 8.0f);
}

TEST_F(TextLayoutTest, AccentsAndCurlyQuotesHaveGlyphsOfTheirOwn) {
    const FontAtlas::Glyph& question = Font().GlyphFor(U'?');
    for (char32_t c : {U'é', U'ü', U'’', U'€'}) {
        const FontAtlas::Glyph& g = Font().GlyphFor(c);
        EXPECT_GT(g.advance, 0.0f);
        // Sharing the question mark's corner in the atlas would mean the character was drawn as a
        // question mark.
        EXPECT_FALSE(g.u0 == question.u0 && g.v0 == question.v0) << static_cast<int>(c);
    }
}

TEST(Utf8, DecodesMultiByteCharactersAndReplacesBrokenOnes) {
    EXPECT_EQ(DecodeUtf8("caf\xC3\xA9"), U"café");
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), U"€");
    // 0xC3 opens a two-byte character and the text ends before the second byte, so one replacement
    // character stands for it.
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
    // 0xFF cannot occur in UTF-8, and the b after it must survive. The literal is split because a
    // hex escape would otherwise take the b as another digit.
    EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFD" U"b");
}

TEST(FontAtlas, SaysWhichFontItCouldNotRead) {
    FontAtlas font;
    std::string error;
    EXPECT_FALSE(font.Load("/no/such/font.ttf", error));
    EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;
    // A font that failed to load can still be laid out with; it yields no glyphs.
    EXPECT_TRUE(LayoutText(font, "Play", 30, {100, 50}, TextAlign::Centre).glyphs.empty());
}

}  // namespace
}  // namespace schoolday::render
