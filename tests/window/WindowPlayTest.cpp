// The windowed game, driven through its automation commands on a virtual
// display: from the splash into a day and its pause menu, and through a
// whole first day with the teacher and class choice, the cheater hunt, the
// papers and the hallway. Every screen is saved as a screenshot (kept as
// build artefacts) and must show a picture that is neither one flat colour
// nor the same as the screen before it, and every button on it must lie
// inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "tests/render/PngReader.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;

// A panel of a screen, placed through a button or a text that keeps with it,
// or by the anchor it keeps to (no widget named).
struct Panel {
    std::string path;
    std::string widget;
};

// A card and what it holds: the texts and buttons whose paths start with one
// of `holds` lie on it (save those under `outside`, which stand beside it
// but still inside the window), at least `leastOnCard` of them, and nothing
// of `keepsClearOf` comes within a few pixels of it.
struct CardLayout {
    std::string name;
    Panel card;
    std::vector<std::string> holds;
    std::vector<std::string> outside;
    int leastOnCard;
    std::vector<Panel> keepsClearOf;
};

// Pixels between a card and what keeps clear of it.
constexpr float kClearance = 4.0f;

// Where a widget lies in a window of `size`: the 1280x720 frame scaled to
// fit, its point of the frame kept to the same point of the window as the
// anchor of the widget (or of the nearest of its parents that has one).
PixelRect AnchoredInWindow(WindowProcess& game, const std::string& path, glm::ivec2 size) {
    const json widget = Do(game, "get " + path);
    glm::vec2 anchor{0.5f, 0.5f};
    for (std::string at = path;;) {
        const json components = Do(game, "get " + at)["components"];
        if (components.contains("Anchor")) {
            anchor = {components["Anchor"]["point"][0].get<float>(), components["Anchor"]["point"][1].get<float>()};
            break;
        }
        const std::size_t parent = at.rfind('/');
        if (parent == std::string::npos) break;
        at.resize(parent);
    }
    const glm::vec2 window(size);
    const float scale = std::min(window.x / 1280.0f, window.y / 720.0f);
    const glm::vec2 origin = anchor * (window - glm::vec2(1280.0f, 720.0f) * scale);
    const json& position = widget["transform"]["position"];
    const json& scaled = widget["transform"]["localScale"];
    const json& image = widget["components"]["Image"]["size"];
    const glm::vec2 centre{position[0].get<float>(), position[1].get<float>()};
    const glm::vec2 half =
        glm::vec2(image[0].get<float>() * scaled[0].get<float>(), image[1].get<float>() * scaled[1].get<float>()) * 0.5f;
    const glm::vec2 low = origin + (centre - half) * scale, high = origin + (centre + half) * scale;
    return {low.x, low.y, high.x, high.y};
}

// The screens a day shows, by the card each stands on.
const CardLayout kLockedClass{"day-06-locked-class",
                              {"ClassSelectionScreen/PricePlate", "ClassSelectionScreen/PayBtn"},
                              {"ClassSelectionScreen/PriceCaption", "ClassSelectionScreen/ClassCost",
                               "ClassSelectionScreen/SimpleOffer", "ClassSelectionScreen/BestOffer"},
                              {},
                              3,
                              {{"ClassSelectionScreen/PayBtn", ""},
                               {"ClassSelectionScreen/TakeJobBtn", ""},
                               {"ClassSelectionScreen/LockBadge", "ClassSelectionScreen/LockBadge/OpensText"}}};
const CardLayout kTaskComplete{"day-10-task-complete",
                               {"TaskCompleteScreen/Card", "TaskCompleteScreen/CollectBtn"},
                               {"TaskCompleteScreen/"},
                               {},
                               4,
                               {}};
const CardLayout kDayComplete{"day-13-day-complete",
                              {"DayComplete_Screen/Card", "DayComplete_Screen/CollectBtn"},
                              {"DayComplete_Screen/"},
                              {"DayComplete_Screen/PromotionCard"},
                              4,
                              {}};
// The next task's paper comes up while the career earnings count up after
// the Collect: the count keeps off the paper.
CardLayout PaperUnderTheEarnings(const std::string& screen) {
    return {"day-11a-paper-and-earnings",
            {screen + "/PaperCanvas", screen + "/PaperCanvas/paperCheckQuestions/YesBtn"},
            {screen + "/"},
            {},
            9,
            {{"RewardMoments/CareerEarnings/Back", "RewardMoments/CareerEarnings/Back/CareerSalaryText"}}};
}
// The stamp of a paper marked rightly lands beside it, not on its rows.
CardLayout PaperUnderTheStamp(const std::string& screen) {
    return {"day-11b-paper-stamped",
            {screen + "/PaperCanvas", screen + "/PaperCanvas/paperCheckQuestions/YesBtn"},
            {screen + "/"},
            {},
            3,
            {{"RewardMoments/DecisionStampScreen/Tick", ""}}};
}
CardLayout HallwayCard(const std::string& screen) {
    return {"day-12-hallway-decision",
            {screen + "/HallMonitorCanvas", screen + "/HallMonitorCanvas/LetGoBtn"},
            {screen + "/HallMonitorCanvas/"},
            {},
            4,
            {}};
}

class WindowedGame : public ::testing::Test {
protected:
    // Saves the screen as `name` and checks its picture against the last one.
    void Shot(WindowProcess& game, glm::ivec2 size, const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(SCHOOLDAY_SCREENSHOTS) /
                                           (std::to_string(size.x) + "x" + std::to_string(size.y) + "-" + name + ".png");
        const json answer = Do(game, "screenshot " + file.string());
        Picture picture;
        std::string error;
        ASSERT_TRUE(ReadPngFile(file, picture, error)) << name << ": " << error;
        EXPECT_EQ(picture.width, size.x) << name;
        EXPECT_EQ(picture.height, size.y) << name;
        EXPECT_FALSE(OneColour(picture)) << name << " is blank: one colour all over";
        EXPECT_NE(picture.rgba, last_.rgba) << name << " looks exactly like the screen before it";
        last_ = std::move(picture);
        ExpectButtonsInside(game, size, name);
    }

    void ExpectButtonsInside(WindowProcess& game, glm::ivec2 size, const std::string& name) {
        const json answer = Do(game, "buttons");
        EXPECT_EQ(answer["screen"], json::array({size.x, size.y})) << name;
        for (const json& button : answer["buttons"]) {
            const json& r = button["rect"];
            const bool inside = r[0] >= -0.5 && r[1] >= -0.5 && r[2] <= size.x + 0.5 && r[3] <= size.y + 0.5;
            EXPECT_TRUE(inside) << name << ": " << button["path"] << " at " << r << " leaves the " << size.x << "x"
                                << size.y << " window";
        }
    }

    // A frame drawn twice over leaves the clock, the camera and the UI as they were.
    void ExpectDrawingChangesNothing(WindowProcess& game) {
        const json clockBefore = Do(game, "state");
        const json cameraBefore = Do(game, "get Level_1/GamePlayCam");
        const json buttonBefore = Do(game, "get GamePlayScreen/PauseBtn");
        Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png").string());
        Do(game, "screenshot " + (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png").string());
        const json clockAfter = Do(game, "state");
        EXPECT_EQ(clockAfter["frame"], clockBefore["frame"]);
        EXPECT_EQ(clockAfter["time"], clockBefore["time"]);
        EXPECT_EQ(Do(game, "get Level_1/GamePlayCam"), cameraBefore);
        EXPECT_EQ(Do(game, "get GamePlayScreen/PauseBtn"), buttonBefore);
        std::filesystem::remove(std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / "scratch.png");
    }

    static bool OneColour(const Picture& picture) {
        for (std::size_t i = 4; i < picture.rgba.size(); i += 4)
            if (std::equal(picture.rgba.begin(), picture.rgba.begin() + 4, picture.rgba.begin() + static_cast<long>(i)) ==
                false)
                return false;
        return true;
    }

    void PlayIntoAPausedDay(glm::ivec2 size) {
        WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
        if (size != glm::ivec2(1280, 720)) Do(game, "resize " + std::to_string(size.x) + " " + std::to_string(size.y));
        Do(game, "frames 2");
        Shot(game, size, "01-splash");
        Do(game, "waitfor AgeSelectionScreen 3.5");
        Shot(game, size, "02-age-question");
        Do(game, "click AgeSelectionScreen/ConfirmBtn");
        Shot(game, size, "03-main-menu");
        Do(game, "click MainMenu/PlayBtn");
        Shot(game, size, "04-class-selection");
        Do(game, "click ClassSelectionScreen/TakeJobBtn");
        Do(game, "frames 2");
        Shot(game, size, "05-day-start");
        Do(game, "click GamePlayScreen/TapToStartBtn");
        Do(game, "wait 1");
        Shot(game, size, "06-in-class");
        ExpectDrawingChangesNothing(game);
        // Escape goes through the window's own input, as the player's key does.
        Do(game, "key escape");
        EXPECT_EQ(Do(game, "state")["gameState"], "LevelPaused");
        Shot(game, size, "07-paused");
        Do(game, "click GamePlayScreen/PauseMenu/ResumetBtn");
        Do(game, "frames 2");
        EXPECT_EQ(Do(game, "state")["gameState"], "GamePlay");
        Shot(game, size, "08-resumed");
        EXPECT_EQ(game.Quit(), 0) << game.Stderr();
    }

    // The buttons of the screen as it stands must also fit a small window;
    // the window goes back to 1280x720 after.
    void ExpectButtonsInsideAn800x600WindowToo(WindowProcess& game, const std::string& name) {
        Do(game, "resize 800 600");
        ExpectButtonsInside(game, {800, 600}, name);
        Do(game, "resize 1280 720");
    }

    // At the smallest, the usual and the widest window the card keeps the
    // words and buttons drawn on it inside itself and the window, and keeps
    // clear of what must never lie over it; its pictures are saved. The
    // window is 1280x720 again after.
    void ExpectTheCardHoldsItsWordsAndButtons(WindowProcess& game, const CardLayout& layout) {
        for (const glm::ivec2 size : {glm::ivec2(800, 600), glm::ivec2(2340, 1080), glm::ivec2(1280, 720)}) {
            const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y);
            SCOPED_TRACE(layout.name + " at " + at);
            Do(game, "resize " + std::to_string(size.x) + " " + std::to_string(size.y));
            Do(game, "screenshot " +
                         (std::filesystem::path(SCHOOLDAY_SCREENSHOTS) / (at + "-" + layout.name + ".png")).string());
            const PixelRect window{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
            const PixelRect card = PanelInWindow(game, layout.card.path, layout.card.widget);
            EXPECT_TRUE(window.Holds(card)) << "the card fits the window";
            auto startsWith = [](const std::string& path, const std::vector<std::string>& prefixes) {
                return std::any_of(prefixes.begin(), prefixes.end(),
                                   [&](const std::string& p) { return path.rfind(p, 0) == 0; });
            };
            int onCard = 0;
            auto check = [&](const std::string& path, const PixelRect& r, const char* what) {
                if (!startsWith(path, layout.holds)) return;
                EXPECT_TRUE(window.Holds(r)) << what << " " << path << " leaves the window";
                if (startsWith(path, layout.outside)) return;
                EXPECT_TRUE(card.Holds(r)) << what << " " << path << " leaves its card";
                ++onCard;
            };
            const json buttons = Do(game, "buttons");
            for (const json& button : buttons["buttons"])
                check(button["path"], PixelRect::Of(button["rect"]), "button");
            const json texts = Do(game, "texts");
            for (const json& text : texts["texts"])
                if (!text["text"].get<std::string>().empty()) check(text["path"], PixelRect::Of(text["words"]), "text");
            EXPECT_GE(onCard, layout.leastOnCard) << "the card's words and buttons are drawn";
            for (const Panel& other : layout.keepsClearOf) {
                const PixelRect r = other.widget.empty() ? AnchoredInWindow(game, other.path, size)
                                                         : PanelInWindow(game, other.path, other.widget);
                EXPECT_TRUE(Apart(card, r, kClearance)) << other.path << " touches the card";
            }
        }
    }

    // Catches three cheaters, each one aimed at as the player drags the view;
    // the first one is photographed in the cross-hair.
    void CatchThreeCheaters(WindowProcess& game, glm::ivec2 size) {
        std::vector<std::string> gone;
        for (int catches = 1; catches <= 3; ++catches) {
            const json task = WaitForTask(
                game,
                [&gone](const json& t) {
                    return t["cheater"].is_object() &&
                           std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
                },
                40, "a cheater");
            if (!task["cheater"].is_object()) return;
            const std::string cheater = task["cheater"]["path"];
            // The bout may end before the view gets there; the next bout is waited for.
            if (!game.Send("aim " + cheater + " 240").value("ok", false)) {
                --catches;
                continue;
            }
            if (catches == 1) Shot(game, size, "day-09-cheater-in-cross-hair");
            WaitForTask(game, [catches](const json& t) { return t["caught"] >= catches; }, 4, "the catch");
            gone.push_back(cheater);
        }
    }

    // Marks every row of the open paper by its right answer and waits for the next.
    void MarkPaper(WindowProcess& game, glm::ivec2 size, bool photograph) {
        const json task = WaitForTask(
            game, [](const json& t) { return t["screen"].is_string() && t.contains("rows"); }, 4, "a paper");
        if (!task.contains("rows")) return;
        if (photograph) Shot(game, size, "day-11-paper");
        for (const json& row : task["rows"])
            Do(game, "click " + row[row["rightAnswer"].get<bool>() ? "yes" : "no"]["path"].get<std::string>());
        if (photograph) {
            // Once it has dropped into place.
            Do(game, "frames 12");
            EXPECT_TRUE(Do(game, "get RewardMoments/DecisionStampScreen/Tick")["active"]) << "the paper's stamp";
            ExpectTheCardHoldsItsWordsAndButtons(game, PaperUnderTheStamp(task["screen"]));
        }
        const int screen = task["screenSerial"];
        // The verdict, the return of the work and the next student take a few seconds.
        WaitForTask(game, [screen](const json& t) { return t.value("screenSerial", 0) != screen; }, 8,
                    "the next paper");
    }

    void DecideInTheHallway(WindowProcess& game, glm::ivec2 size, bool photograph) {
        const json task =
            WaitForTask(game, [](const json& t) { return t.contains("rightDecision"); }, 6, "a hallway decision");
        if (!task.contains("rightDecision")) return;
        if (photograph) {
            Shot(game, size, "day-12-hallway-decision");
            ExpectTheCardHoldsItsWordsAndButtons(game, HallwayCard(task["screen"]));
        }
        Do(game, "click " + task["buttons"][task["rightDecision"].get<bool>() ? "letGo" : "punish"].get<std::string>());
        const int screen = task["screenSerial"];
        // The student walks off before the next one comes up: up to 11 s.
        WaitForTask(game, [screen](const json& t) { return t.value("screenSerial", 0) != screen; }, 13,
                    "the decision to play out");
    }

    void Collect(WindowProcess& game, const std::string& screen) {
        Do(game, "click " + screen + "/CollectBtn");
        Do(game, "wait 0.2");
    }

private:
    Picture last_;
};

TEST_F(WindowedGame, PlaysFromTheSplashIntoADayAndPausesOnEscapeAt1280x720) { PlayIntoAPausedDay({1280, 720}); }

TEST_F(WindowedGame, KeepsEveryScreenAndButtonInsideAn800x600Window) { PlayIntoAPausedDay({800, 600}); }

TEST_F(WindowedGame, PlaysAWholeFirstDayFromTheSplashBackToClassSelection) {
    const glm::ivec2 size{1280, 720};
    WindowProcess game({"--drive", "--memory-store", "--seed", "1"});
    Do(game, "frames 2");
    Shot(game, size, "day-01-splash");
    Do(game, "waitfor AgeSelectionScreen 3.5");
    Shot(game, size, "day-02-age-question");
    Do(game, "click AgeSelectionScreen/ConfirmBtn");
    Shot(game, size, "day-03-main-menu");

    Do(game, "click MainMenu/TeacherBtn");
    Do(game, "frames 2");
    EXPECT_EQ(Do(game, "state")["gameState"], "CharacterSelection");
    Shot(game, size, "day-04-teacher-selection");
    ExpectButtonsInsideAn800x600WindowToo(game, "day-04-teacher-selection");
    Do(game, "tap SelectedCharactersandCamera/FemaleTeacher");
    Do(game, "frames 2");
    Do(game, "click CharacterSelectionScreen/ConfirmBtn");
    EXPECT_EQ(Do(game, "state")["gameState"], "ClassSelection");
    Shot(game, size, "day-05-class-selection");

    // The next class costs more than the coins a new player has.
    Do(game, "click ClassSelectionScreen/RightBtn");
    Shot(game, size, "day-06-locked-class");
    ExpectTheCardHoldsItsWordsAndButtons(game, kLockedClass);
    Do(game, "click ClassSelectionScreen/PayBtn");
    EXPECT_TRUE(Do(game, "find ClassSelectionScreen/NotEnoughCash")["matches"][0]["active"]);
    Shot(game, size, "day-07-not-enough-cash");
    ExpectButtonsInsideAn800x600WindowToo(game, "day-07-not-enough-cash");
    Do(game, "click ClassSelectionScreen/NotEnoughCash/CloseBtn");
    Do(game, "click ClassSelectionScreen/LeftBtn");

    Do(game, "click ClassSelectionScreen/TakeJobBtn");
    Do(game, "frames 2");
    Shot(game, size, "day-08-day-start");
    Do(game, "click GamePlayScreen/TapToStartBtn");

    CatchThreeCheaters(game, size);
    WaitForState(game, "TaskComplete", 8);
    Shot(game, size, "day-10-task-complete");
    ExpectTheCardHoldsItsWordsAndButtons(game, kTaskComplete);
    Collect(game, "TaskCompleteScreen");
    const json paper = WaitForTask(
        game, [](const json& t) { return t["screen"].is_string() && t.contains("rows"); }, 2, "the next paper");
    EXPECT_TRUE(Do(game, "get RewardMoments/CareerEarnings")["active"]) << "the earnings still count up";
    if (paper.contains("rows")) ExpectTheCardHoldsItsWordsAndButtons(game, PaperUnderTheEarnings(paper["screen"]));

    for (int paper = 0; paper < 3; ++paper) MarkPaper(game, size, paper == 0);
    WaitForState(game, "TaskComplete", 8);
    Collect(game, "TaskCompleteScreen");

    for (int student = 0; student < 3; ++student) DecideInTheHallway(game, size, student == 0);
    WaitForState(game, "DayComplete", 12);
    Shot(game, size, "day-13-day-complete");
    ExpectTheCardHoldsItsWordsAndButtons(game, kDayComplete);

    Collect(game, "DayComplete_Screen");
    const json state = Do(game, "state");
    EXPECT_EQ(state["gameState"], "ClassSelection");
    EXPECT_EQ(state["store"].value("CurrentLevel", 0), 1);
    Shot(game, size, "day-14-class-selection-after-the-day");
    EXPECT_EQ(game.Quit(), 0) << game.Stderr();
}

TEST(WindowlessStart, SaysInOneLineThatThereIsNoDisplayAndNamesHeadless) {
    WindowProcess game({"--memory-store"}, /*unsetDisplay=*/true);
    EXPECT_NE(game.Wait(), 0);
    const std::string said = game.Stderr();
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace schoolday::testing
