// Rounded widget backgrounds and partial fills (timers, progress bars).
#include <gtest/gtest.h>

#include "render/UiShapes.h"

namespace schoolday::render {
namespace {

// Adds the pieces up without looking for overlaps, so a doubled area makes the sum too large and a
// gap makes it too small.
float Area(const std::vector<TexturedRect>& pieces) {
    float area = 0.0f;
    for (const auto& p : pieces) area += (p.max.x - p.min.x) * (p.max.y - p.min.y);
    return area;
}

TEST(UiShapes, ARoundedRectangleCoversItsRectangleExactlyOnce) {
    const auto pieces = RoundedRect({10, 20}, {210, 120}, 14, 1.0f);
    EXPECT_FLOAT_EQ(Area(pieces), 200.0f * 100.0f);
    for (const auto& p : pieces) {
        EXPECT_GE(p.min.x, 10.0f);
        EXPECT_LE(p.max.x, 210.0f);
        EXPECT_GE(p.min.y, 20.0f);
        EXPECT_LE(p.max.y, 120.0f);
    }
}

// At radius 10 the first corner piece starts at (0, 0) and takes a quarter of the picture, while
// the middle starts at (10, 10). The middle's two texture corners are the same point, so it gets
// one even colour however large it is.
TEST(UiShapes, CornersTakeTheQuartersOfTheRoundPictureAndTheMiddleItsCentre) {
    const auto pieces = RoundedRect({0, 0}, {100, 100}, 10, 1.0f);
    bool cornerFound = false, middleFound = false;
    for (const auto& p : pieces) {
        if (p.min == glm::vec2(0, 0)) {
            cornerFound = true;
            EXPECT_EQ(p.uvMin, glm::vec2(0.0f, 0.0f));
            EXPECT_EQ(p.uvMax, glm::vec2(0.5f, 0.5f));
        }
        if (p.min == glm::vec2(10, 10)) {
            middleFound = true;
            EXPECT_EQ(p.uvMin, glm::vec2(0.5f, 0.5f));
            EXPECT_EQ(p.uvMax, glm::vec2(0.5f, 0.5f));
        }
    }
    EXPECT_TRUE(cornerFound);
    EXPECT_TRUE(middleFound);
}

TEST(UiShapes, ARadiusLargerThanHalfTheRectangleBecomesAPill) {
    const auto pieces = RoundedRect({0, 0}, {100, 40}, 60, 1.0f);
    EXPECT_FLOAT_EQ(Area(pieces), 4000.0f);
    // A radius of 60 is held to half the shorter side, 20, so no piece can be taller than that.
    for (const auto& p : pieces) EXPECT_LE(p.max.y - p.min.y, 20.0f + 1e-4f);
}

TEST(UiShapes, AFillAmountKeepsTheLeftPartWithItsTextureCut) {
    const auto pieces = FilledRect({0, 0}, {200, 10}, {0, 0}, {1, 1}, 0.25f);
    ASSERT_EQ(pieces.size(), 1u);
    // A quarter of 200 is 50, and the texture stops at the same quarter so the picture is cut off
    // and not squeezed.
    EXPECT_FLOAT_EQ(pieces[0].max.x, 50.0f);
    EXPECT_FLOAT_EQ(pieces[0].uvMax.x, 0.25f);
    // A rounded rectangle filled by half keeps 100 of its 200 width at full height.
    EXPECT_FLOAT_EQ(Area(RoundedRect({0, 0}, {200, 100}, 14, 0.5f)), 100.0f * 100.0f);
}

TEST(UiShapes, AnEmptyFillOrRectangleDrawsNothing) {
    EXPECT_TRUE(RoundedRect({0, 0}, {200, 100}, 14, 0.0f).empty());
    EXPECT_TRUE(FilledRect({0, 0}, {200, 10}, {0, 0}, {1, 1}, 0.0f).empty());
    // The left and right edges coincide, so there is no width to draw even at a full fill.
    EXPECT_TRUE(RoundedRect({5, 5}, {5, 50}, 14, 1.0f).empty());
}

}  // namespace
}  // namespace schoolday::render
