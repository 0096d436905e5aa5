// What the test shows the player: the count from the start, the ring's fill
// colour, and the arrow to a cheater the view has lost.
#include "platform/ui/Image.h"
#include "tasks/AimRing.h"
#include "tasks/CatchCount.h"
#include "tasks/FindCheaterController.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

// Adds to the day-playing fixture a way to read a label by its path, and a start that goes
// straight into the test with the screens already shown.
class TestCues : public DayPlayTest {
protected:
    std::string TextAt(std::string_view path) { return Find(path).GetComponent<platform::Text>()->text; }
    void OpenTheTest() {
        Store().SetInt("CurrentLevel", 0);  // opens with the test
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
        Do("frames 2");
    }
};

TEST_F(TestCues, TheCountShowsFromTheStartAndTheFillTurnsFromWhiteToGreen) {
    OpenTheTest();
    ASSERT_TRUE(IsActive("GamePlayScreen/CrossHair/CatchTally"));
    // Compared with CatchCount's own text for zero, so a change of wording there does not break
    // this test.
    EXPECT_EQ(TextAt("GamePlayScreen/CrossHair/CatchTally/Label"), CatchCount::TextFor(0));
    auto& fill = *Find("GamePlayScreen/CrossHair/CrossHairFillImage").GetComponent<platform::Image>();
    const struct {
        float amount;
        glm::vec4 color;
    } cases[] = {{0.0f, {1, 1, 1, 1}}, {1.0f, {0.15f, 0.85f, 0.3f, 1}}};
    for (const auto& c : cases) {
        // The amount is set directly instead of by aiming, and the frame after it gives the ring
        // time to take its new colour.
        fill.SetFillAmount(c.amount);
        Do("frames 1");
        EXPECT_NEAR(fill.color.r, c.color.r, 1e-3f);
        EXPECT_NEAR(fill.color.g, c.color.g, 1e-3f);
        // Holds at both ends: white has equal red and green, which the small margin allows, and
        // green has 0.85 against 0.15.
        EXPECT_GT(fill.color.g, fill.color.r - 1e-3f) << "never red";
    }
    fill.SetFillAmount(0.0f);
}

TEST_F(TestCues, AnArrowPointsToACheaterOutOfViewForThreeSecondsAndGoesWhenTheyAreSeen) {
    OpenTheTest();
    const nlohmann::json task = WaitForTask([](const nlohmann::json& t) { return t["cheater"].is_object(); }, 4, "a cheater");
    ASSERT_TRUE(task["cheater"].is_object());
    // Turned to face the board, away from the whole class.
    for (int frame = 0; frame < 40; ++frame) Do("look 0.3 0");
    // Half a second at 60 frames a second, well short of the three that the arrow waits.
    Do("frames 30");
    const std::string arrow = "GamePlayScreen/CrossHair/CheaterArrow";
    EXPECT_EQ(TextAt(arrow), "") << "not before three seconds";
    Do("wait 3.2");
    // Without a cheater there is nothing for the arrow to point to, so the test is skipped and not
    // failed.
    if (!Task()["cheater"].is_object()) GTEST_SKIP() << "the bout ended while the view was away";
    // Either side will do, as it depends on where the cheater sits.
    EXPECT_TRUE(TextAt(arrow) == "<" || TextAt(arrow) == ">") << TextAt(arrow);
    Do("aim " + task["cheater"]["path"].get<std::string>() + " 300");
    Do("frames 1");
    EXPECT_EQ(TextAt(arrow), "");
}

}  // namespace schoolday::testing
