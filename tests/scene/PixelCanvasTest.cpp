// The canvas fills shapes by the runs they cover along each row: the
// combinations cover what they should, outlines ink only the rim, and the
// wobble bends a shape without losing or tearing it.
#include <gtest/gtest.h>

#include "scene/content/PixelCanvas.h"

namespace schoolday::scene {
namespace {

using namespace shapes;

// These three colours differ from one another, so an exact comparison is enough to tell paper,
// fill and ink apart.
constexpr Rgba kPaper{255, 255, 255};
constexpr Rgba kFill{200, 0, 0};
constexpr Rgba kInk{0, 0, 0};

// Alpha counts as well, and there is no tolerance: a pixel blended between two colours matches
// neither.
bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

int Count(const PixelCanvas& canvas, Rgba color) {
    int count = 0;
    for (int y = 0; y < canvas.Size(); ++y)
        for (int x = 0; x < canvas.Size(); ++x) count += Same(canvas.At(x, y), color);
    return count;
}

// After one fill on fresh paper, the points in `in` must have the fill colour and those in `out`
// must still be paper.
struct Coverage {
    const char* what;
    Shape shape;
    std::vector<glm::ivec2> in, out;
};

TEST(PixelCanvas, FillsWhatEachShapeAndCombinationCovers) {
    // Upper bounds are exclusive: the box from (10, 10) to (20, 30) covers (19, 29) but neither
    // (20, 10) nor (10, 30). Lower bounds are inclusive, so cutting a box that starts at x = 20
    // out of the bar empties (20, 25) too. The circle's (40, 40) is 8 off in both directions, and
    // 64 + 64 exceeds 10 squared. Shapes without area, such as reversed corners or two-point
    // polygons, must paint nothing.
    const Coverage cases[] = {
        {"a box", Box({10, 10}, {20, 30}), {{10, 10}, {19, 29}}, {{9, 10}, {20, 10}, {10, 30}}},
        {"a circle", Circle({32, 32}, 10), {{32, 32}, {23, 32}, {32, 41}}, {{21, 32}, {40, 40}}},
        {"an ellipse", Ellipse({32, 32}, 20, 5), {{13, 32}, {50, 32}}, {{32, 38}, {32, 26}}},
        {"a ring", Minus(Circle({32, 32}, 20), Circle({32, 32}, 10)), {{15, 32}, {32, 48}}, {{32, 32}, {38, 32}}},
        {"two boxes apart", Union(Box({0, 0}, {10, 10}), Box({20, 0}, {30, 10})), {{5, 5}, {25, 5}}, {{15, 5}}},
        {"overlapping boxes", Union(Box({0, 0}, {20, 10}), Box({10, 0}, {30, 10})), {{5, 5}, {15, 5}, {29, 5}},
         {{31, 5}}},
        {"a half circle", Intersect(Circle({32, 32}, 10), Box({0, 32}, {64, 64})), {{32, 40}}, {{32, 28}}},
        {"a hole in a bar", Minus(Box({0, 20}, {64, 30}), Box({20, 0}, {40, 64})), {{10, 25}, {50, 25}},
         {{30, 25}, {20, 25}}},
        // A concave outline: the notch between the two arms stays empty.
        {"a V", Polygon({{0, 60}, {32, 0}, {63, 60}, {48, 60}, {32, 30}, {16, 60}}), {{32, 10}, {8, 55}, {55, 55}},
         {{32, 50}, {32, 40}}},
        {"an empty box", Box({30, 30}, {20, 20}), {}, {{25, 25}}},
        {"a flat polygon", Polygon({{0, 0}, {10, 0}}), {}, {{5, 0}}},
    };
    for (const Coverage& c : cases) {
        SCOPED_TRACE(c.what);
        // A new canvas per case keeps one shape's pixels from satisfying or spoiling the next
        // case's points.
        PixelCanvas canvas(64, kPaper);
        canvas.Fill(c.shape, kFill);
        for (glm::ivec2 p : c.in) EXPECT_TRUE(Same(canvas.At(p.x, p.y), kFill)) << p.x << ", " << p.y;
        for (glm::ivec2 p : c.out) EXPECT_TRUE(Same(canvas.At(p.x, p.y), kPaper)) << p.x << ", " << p.y;
    }
}

TEST(PixelCanvas, FillsABoxPixelForPixelAndClipsItAtTheEdges) {
    PixelCanvas canvas(64, kPaper);
    canvas.Fill(Box({10, 10}, {20, 30}), kFill);
    EXPECT_EQ(Count(canvas, kFill), 10 * 20);
    PixelCanvas clipped(64, kPaper);
    // Clipping leaves all 64 columns but just rows 60 to 63, hence 64 * 4 = 256 pixels.
    clipped.Fill(Box({-100, 60}, {100, 1000}), kFill);
    EXPECT_EQ(Count(clipped, kFill), 64 * 4);
}

TEST(PixelCanvas, InksTheRimOfAnOutlinedShapeAndFillsItsInside) {
    PixelCanvas canvas(64, kPaper);
    // The rim lies within the box: ink starts at its first column, 10, and ends at its last, 49.
    // The expected ink is the 40-pixel square less the 34-pixel square inside a 3-pixel rim, 1600
    // - 1156 = 444, give or take 40.
    canvas.FillOutlined(Box({10, 10}, {50, 50}), kFill, kInk, 3.0f);
    EXPECT_TRUE(Same(canvas.At(30, 30), kFill));
    for (glm::ivec2 rim : {glm::ivec2{10, 30}, glm::ivec2{49, 30}, glm::ivec2{30, 10}, glm::ivec2{30, 49}})
        EXPECT_TRUE(Same(canvas.At(rim.x, rim.y), kInk)) << rim.x << ", " << rim.y;
    EXPECT_TRUE(Same(canvas.At(9, 30), kPaper));
    // A rim about three pixels wide all round a 40-pixel square.
    EXPECT_NEAR(Count(canvas, kInk), 40 * 40 - 34 * 34, 40);
    // Together ink and fill make up exactly the box's 1600 pixels, so the rim neither leaves gaps
    // nor adds area.
    EXPECT_EQ(Count(canvas, kInk) + Count(canvas, kFill), 40 * 40);
}

TEST(PixelCanvas, BendsAShapeWithTheWobbleWithoutLosingOrTearingIt) {
    PixelCanvas straight(128, kPaper), bent(128, kPaper);
    // The wobble has to be set before the fill it should bend; `straight` goes without and serves
    // as the reference.
    bent.SetWobble(1.6f, 12345);
    for (PixelCanvas* canvas : {&straight, &bent}) canvas->Fill(Circle({64, 64}, 40), kFill);
    const int area = Count(straight, kFill);
    // The area is about 5,000 pixels, so the integer division allows a drift of roughly 100, or
    // 2%.
    EXPECT_NEAR(Count(bent, kFill), area, area / 50);
    int moved = 0;
    for (int y = 0; y < 128; ++y) {
        int runs = 0;
        for (int x = 0; x < 128; ++x) {
            moved += !Same(straight.At(x, y), bent.At(x, y));
            // A run starts at a filled pixel whose left neighbour is not filled; testing x == 0
            // first avoids reading column -1. A row of paper, fill, paper, fill counts 2 and
            // fails, while rows that miss the circle count 0.
            runs += Same(bent.At(x, y), kFill) && (x == 0 || !Same(bent.At(x - 1, y), kFill));
        }
        EXPECT_LE(runs, 1) << "row " << y << " of a bent circle is torn";
    }
    // Without this check a wobble that did nothing would pass both the area and the run tests.
    EXPECT_GT(moved, 100) << "the wobble did not bend the circle";
}

}  // namespace
}  // namespace schoolday::scene
