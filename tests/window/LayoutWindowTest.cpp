// The screens at the window sizes players have: 4:3, 16:9 small and large,
// and a tall phone's 19.5:9. At each size the game is walked through every
// front-end and career screen and into a day, and every screen is read back
// through `buttons` and `texts`: every button inside the window, nothing a
// player can see overlapping anything else, the pause button in its corner,
// the coins top right, and no text under 12 pixels; a notice along the
// bottom edge stays clear of the buttons above it. Each screen is saved as a
// screenshot beside the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

// One walk through the game, run once for each window size, steers a game process with text
// commands and judges the JSON it answers. The fixture owns that process: SetUp brings the window
// to the size under test, the test body clicks from screen to screen, and TearDown quits the game
// and expects exit code 0. Check does the judging at each stop, while ButtonRect and TextBox fetch
// single rectangles for the rules about corners. The steps build on each other, so a click that
// fails to open its screen upsets those after it.
constexpr float kSmallestTextPixels = 12.0f;
// Rectangles that share less than this (pixels) are touching, not overlapping.
constexpr float kTouch = 1.0f;

// Edges in screen pixels with y growing upwards: y1 is the top edge, so the distance to the top of
// the window is size.y - y1.
struct Box {
    float x0, y0, x1, y1;
    static Box Of(const json& r) { return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()}; }
    // The shared width and the shared height must both exceed kTouch; for boxes that lie apart one
    // of them is negative. Spans 0 to 100 and 99.5 to 200 share 0.5 and only touch, while 0 to 100
    // and 98 to 200 share 2 and overlap if their heights do too.
    bool Overlaps(const Box& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > kTouch && std::min(y1, o.y1) - std::max(y0, o.y0) > kTouch;
    }
    // Half a pixel of slack on each side: in an 800 pixel wide window a right edge at 800.4 is
    // inside, one at 800.6 is not.
    bool Inside(glm::vec2 size) const { return x0 >= -0.5f && y0 >= -0.5f && x1 <= size.x + 0.5f && y1 <= size.y + 0.5f; }
};

struct Seen {
    std::string path;
    Box box;
};

// True only for paths below the owner, not for the owner itself. The added slash keeps a sibling
// such as "A/Btn2" from counting as part of "A/Btn".
bool Within(const std::string& path, const std::string& owner) { return path.rfind(owner + "/", 0) == 0; }

std::string SizeName(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

class Layout : public ::testing::TestWithParam<glm::ivec2> {
protected:
    json Do(const std::string& command) { return schoolday::testing::Do(*shown_, command); }

    // Reads the screen as it stands and checks it; saves its picture.
    void Check(const std::string& name) {
        // Every failure below names the size and the stop, which the shared checks could not tell
        // by themselves.
        SCOPED_TRACE(SizeName(size_) + " " + name);
        Do("screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) /
                            ("layout-" + SizeName(size_) + "-" + name + ".png"))
                               .string());
        const json buttons = Do("buttons");
        const json texts = Do("texts");
        // Shows that the resize took effect, so the rectangles below are held against the right
        // window size.
        EXPECT_EQ(buttons["screen"], json::array({size_.x, size_.y}));

        std::vector<Seen> seenButtons;
        for (const json& button : buttons["buttons"]) {
            const Box box = Box::Of(button["rect"]);
            EXPECT_TRUE(box.Inside(size_)) << button["path"] << " at " << button["rect"] << " leaves the window";
            // A covered button must still lie inside the window, but it takes no part in the
            // overlap checks, neither with buttons nor with texts.
            if (!button["covered"]) seenButtons.push_back({button["path"], box});
        }
        for (std::size_t i = 0; i < seenButtons.size(); ++i)
            for (std::size_t j = i + 1; j < seenButtons.size(); ++j) {
                const Seen &a = seenButtons[i], &b = seenButtons[j];
                // A button nested in another is expected to lie on it, whichever of the two was
                // listed first.
                if (Within(a.path, b.path) || Within(b.path, a.path)) continue;
                EXPECT_FALSE(a.box.Overlaps(b.box)) << a.path << " overlaps " << b.path;
            }

        std::vector<Seen> seenTexts;
        for (const json& text : texts["texts"]) {
            if (text["covered"]) continue;
            const std::string path = text["path"];
            // The hundredth of a pixel absorbs float rounding: 11.995 passes, 11.9 fails.
            EXPECT_GE(text["pixels"].get<float>(), kSmallestTextPixels - 0.01f)
                << path << " \"" << text["text"].get<std::string>() << "\" is too small to read";
            const Box words = Box::Of(text["words"]);
            EXPECT_TRUE(words.Inside(size_)) << path << " runs out of the window";
            // Only texts already accepted are compared, and this one is added at the end of the
            // loop, so each pair is tested once.
            for (const Seen& other : seenTexts) {
                if (other.path == path) continue;
                EXPECT_FALSE(words.Overlaps(other.box)) << path << " overlaps the text of " << other.path;
            }
            for (const Seen& button : seenButtons) {
                // A label below its button in the tree may lie on it. A text with exactly the
                // button's own path is not exempt, because Within needs a deeper path.
                if (Within(path, button.path)) continue;
                EXPECT_FALSE(words.Overlaps(button.box)) << path << " overlaps the button " << button.path;
            }
            seenTexts.push_back({path, words});
        }
    }

    // Asks the game afresh, so the answer fits the screen as it is now. If the path is missing the
    // test is marked failed and goes on with an all-zero box.
    Box ButtonRect(const std::string& path) {
        const json answer = Do("buttons");
        for (const json& button : answer["buttons"])
            if (button["path"] == path) return Box::Of(button["rect"]);
        ADD_FAILURE() << path << " is not on screen";
        return {};
    }

    // Reads the `box` rectangle of a text, not the `words` one that Check measures. A missing path
    // is handled as in ButtonRect.
    Box TextBox(const std::string& path) {
        const json answer = Do("texts");
        for (const json& text : answer["texts"])
            if (text["path"] == path) return Box::Of(text["box"]);
        ADD_FAILURE() << path << " is not drawn";
        return {};
    }

    void SetUp() override {
        size_ = GetParam();
        // The game is taken to open at 1280x720, so that size needs no command; Check would report
        // it if the window had another size.
        if (size_ != glm::ivec2(1280, 720)) Do("resize " + std::to_string(size_.x) + " " + std::to_string(size_.y));
    }
    void TearDown() override { EXPECT_EQ(game_.Quit(), 0) << game_.Stderr(); }

    WindowProcess game_{std::vector<std::string>{"--drive", "--memory-store", "--seed", "3"}};
    // The game the checks look at.
    WindowProcess* shown_ = &game_;
    glm::ivec2 size_{1280, 720};
};

TEST_P(Layout, EveryScreenFitsTheWindowWithNothingOverlappingAndTextLargeEnoughToRead) {
    Do("waitfor AgeSelectionScreen 3.5");
    Check("01-age-question");
    Do("click AgeSelectionScreen/AgeSelectionDropDown");
    Check("02-age-list-open");
    Do("click AgeSelectionScreen/AgeSelectionDropDown");
    // The keys, through the window's own input, choose too.
    Do("key down");
    Do("key down");
    Do("key enter");
    const json age = Do("get AgeSelectionScreen/AgeSelectionDropDown")["components"]["Dropdown"];
    EXPECT_EQ(age["value"], 1);
    EXPECT_FALSE(age["open"]);
    Do("click AgeSelectionScreen/ConfirmBtn");
    Check("03-main-menu");
    Do("click MainMenu/ReportCardBtn");
    Check("03a-report-card");
    Do("click MainMenu/ReportCardScreen/Card/BackBtn");
    // Held down, Play shows pressed; slid off and let go, it does nothing.
    const Box play = ButtonRect("MainMenu/PlayBtn");
    const std::string onPlay = std::to_string((play.x0 + play.x1) / 2) + " " + std::to_string((play.y0 + play.y1) / 2);
    Do("pointer " + onPlay + " down");
    EXPECT_TRUE(Do("get MainMenu/PlayBtn")["components"]["Button"]["pressed"]);
    Check("03b-play-held-down");
    Do("pointer 2 2 move");
    Do("pointer 2 2 up");
    EXPECT_EQ(Do("state")["gameState"], "MainMenu");
    Do("click MainMenu/TeacherBtn");
    Do("frames 2");
    Check("04-teacher-selection");
    Do("click CharacterSelectionScreen/ConfirmBtn");
    Do("frames 2");
    Check("05-class-open");

    const Box coins = TextBox("CurrencyBg/CoinPanel/CurrencyText");
    EXPECT_LE(size_.x - coins.x1, 0.1f * size_.x) << "the coins keep to the right edge";
    EXPECT_LE(size_.y - coins.y1, 0.1f * size_.y) << "the coins keep to the top";

    Do("click ClassSelectionScreen/RightBtn");
    Do("frames 2");
    Check("06-class-locked");
    Do("click ClassSelectionScreen/PayBtn");
    Check("07-not-enough-cash");
    Do("click ClassSelectionScreen/NotEnoughCash/WatchVideoBtn");
    Do("frames 2");
    Check("08-own-rewarded-video");
    Do("ads close");
    Do("click ClassSelectionScreen/NotEnoughCash/CloseBtn");
    Do("click ClassSelectionScreen/LeftBtn");
    Do("click ClassSelectionScreen/TakeJobBtn");
    Do("frames 2");
    Check("09-day-start");
    Do("click GamePlayScreen/TapToStartBtn");
    Do("wait 1");
    Check("10-in-class");

    const Box pause = ButtonRect("GamePlayScreen/PauseBtn");
    EXPECT_LE(pause.x0, 0.05f * size_.x) << "the pause button keeps to the left edge";
    EXPECT_LE(size_.y - pause.y1, 0.05f * size_.y) << "the pause button keeps to the top";

    Do("click GamePlayScreen/PauseBtn");
    Check("11-paused");
}

// The hallway's decision card: inside the window, nothing overlapping,
// every word large enough.
TEST_P(Layout, TheHallwayCardFitsTheWindow) {
    WindowProcess hallway{std::vector<std::string>{
        "--drive", "--store", SaveAtDay(std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / ("layout-hall-" + SizeName(size_)), 2).string(),
        "--seed", "3"}};
    shown_ = &hallway;
    if (size_ != glm::ivec2(1280, 720)) Do("resize " + std::to_string(size_.x) + " " + std::to_string(size_.y));
    Do("waitfor MainMenu 3.5");
    Do("click MainMenu/PlayBtn");
    Do("click ClassSelectionScreen/TakeJobBtn");
    Do("frames 2");
    Do("click GamePlayScreen/TapToStartBtn");
    schoolday::testing::WaitForTask(hallway, [](const json& t) { return t.contains("rightDecision"); }, 6, "a hallway card");
    Check("12-hallway-card");
    shown_ = &game_;
    EXPECT_EQ(hallway.Quit(), 0) << hallway.Stderr();
}

// A notice (here: another copy holds the save) runs along the bottom edge
// under the buttons of the menu and of class selection, never over them.
TEST_P(Layout, ANoticeAlongTheBottomLeavesEveryButtonAboveItClear) {
    const std::string store =
        SaveAtDay(std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / ("layout-notice-" + SizeName(size_)), 1).string();
    DriveProcess first({"--store", store, "--seed", "3"});
    schoolday::testing::Do(first, "frames 2");
    WindowProcess second{std::vector<std::string>{"--drive", "--store", store, "--seed", "3"}};
    shown_ = &second;
    if (size_ != glm::ivec2(1280, 720)) Do("resize " + std::to_string(size_.x) + " " + std::to_string(size_.y));
    Do("waitfor MainMenu 3.5");
    Do("wait 1");
    struct Stop {
        const char* name;
        const char* reachedBy;
    };
    for (const Stop& stop : {Stop{"13-notice-main-menu", nullptr}, Stop{"14-notice-class-selection", "click MainMenu/PlayBtn"}}) {
        if (stop.reachedBy) Do(stop.reachedBy);
        Do("frames 2");
        Check(stop.name);
        const PixelRect notice = PanelInWindow(second, "NoticeScreen/Panel", "NoticeScreen/Panel/NoticeText");
        const json buttons = Do("buttons");
        for (const json& button : buttons["buttons"])
            EXPECT_TRUE(Apart(notice, PixelRect::Of(button["rect"]), 4.0f)) << button["path"] << " meets the notice";
    }
    shown_ = &game_;
    EXPECT_EQ(second.Quit(), 0) << second.Stderr();
    EXPECT_EQ(first.Quit(), 0) << first.Stderr();
}

// The last argument names the cases by size, such as W800x600, so a failing size can be read from
// the test name or picked with a filter.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout,
                         ::testing::Values(glm::ivec2(800, 600), glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                           glm::ivec2(2340, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) { return "W" + SizeName(info.param); });

}  // namespace
}  // namespace schoolday::testing
