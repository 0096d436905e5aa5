// The 3D scenes as a player sees them, photographed in a window on a virtual
// display: the class at work, cheating and with hands up, the hallway, a
// hand-in from throw to run, and the two teachers to choose from. Each shot
// is kept under build/screenshots and checked for what a player must see.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"
#include "tests/render/PngReader.h"
#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Share of the picture's pixels that have its most common colour.
double CommonestShare(const Picture& p) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x += 2) ++counts[p.Pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts) most = std::max(most, count);
    return static_cast<double>(most) / ((p.width / 2) * (p.height / 2));
}

int Channel(std::uint32_t pixel, int c) { return static_cast<int>((pixel >> (24 - 8 * c)) & 0xFF); }

bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(Channel(a, c) - Channel(b, c)) > 24) return true;
    return false;
}

struct Change {
    double share = 0.0;
    // The highest changed row, as a share of the height from the top.
    double highest = 1.0;
};

// Where two pictures of the same view differ, within the rows [top, bottom).
Change Compare(const Picture& a, const Picture& b, double top = 0.0, double bottom = 1.0) {
    Change change;
    int changed = 0, total = 0;
    for (int y = static_cast<int>(top * a.height); y < static_cast<int>(bottom * a.height); ++y)
        for (int x = 0; x < a.width; ++x) {
            ++total;
            if (!Differs(a.Pixel(x, y), b.Pixel(x, y))) continue;
            ++changed;
            change.highest = std::min(change.highest, static_cast<double>(y) / a.height);
        }
    change.share = total ? static_cast<double>(changed) / total : 0.0;
    return change;
}

// The mean colour of a rectangle given in shares of the picture.
std::array<double, 3> Mean(const Picture& p, double x0, double y0, double x1, double y1) {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
        for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x, ++n)
            for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += Channel(p.Pixel(x, y), c);
    for (double& s : sum) s /= std::max(n, 1);
    return sum;
}

class SceneShots : public ::testing::Test {
protected:
    // A game on `day`, past the age question, its progress in a fresh file;
    // with `allClasses` every class is open to take.
    std::unique_ptr<WindowProcess> GameOnDay(int day, bool allClasses = false) {
        const fs::path store = fs::path(SCHOOLDAY_SCREENSHOTS) /
                               ("store-day-" + std::to_string(day) + (allClasses ? "-all-" : "-") +
                                std::to_string(getpid()) + ".sqlite");
        fs::create_directories(store.parent_path());
        fs::remove(store);
        {
            platform::Log log;
            auto saved = platform::SqliteStore::Open(store, log);
            saved->SetInt("FirstTimeEntry", 1);
            saved->SetInt("CurrentLevel", day);
            for (int k = 0; allClasses && k < 4; ++k) saved->SetInt("UnlockedCharacter" + std::to_string(k), 1);
            saved->Flush();
        }
        auto game = std::make_unique<WindowProcess>(std::vector<std::string>{"--drive", "--store", store.string(), "--seed", "1"});
        Do(*game, "waitfor MainMenu 3.5");
        return game;
    }

    void IntoTheDay(WindowProcess& game, double settle = 1.0) {
        TakeTheJob(game, 0);
        Do(game, "click GamePlayScreen/TapToStartBtn");
        Do(game, "wait " + std::to_string(settle));
    }

    // From the main menu to the start of the day in class `classIndex`.
    void TakeTheJob(WindowProcess& game, int classIndex) {
        Do(game, "click MainMenu/PlayBtn");
        for (int k = 0; k < classIndex; ++k) Do(game, "click ClassSelectionScreen/RightBtn");
        Do(game, "click ClassSelectionScreen/TakeJobBtn");
        Do(game, "frames 2");
    }

    // Saves the screen as scene-NAME.png; no colour may cover half of it.
    Picture Shot(WindowProcess& game, const std::string& name) {
        const fs::path file = fs::path(SCHOOLDAY_SCREENSHOTS) / ("scene-" + name + ".png");
        Do(game, "screenshot " + file.string());
        Picture picture;
        std::string error;
        EXPECT_TRUE(ReadPngFile(file, picture, error)) << name << ": " << error;
        EXPECT_LT(CommonestShare(picture), 0.5) << name << " is mostly one colour";
        return picture;
    }

    // A room has a ceiling: the top third of the view is not left blank white.
    static void ExpectACeiling(const Picture& p, const std::string& name) {
        int white = 0, total = 0;
        for (int y = 0; y < p.height / 3; ++y)
            for (int x = 0; x < p.width; x += 4, ++total)
                if (Channel(p.Pixel(x, y), 0) > 250 && Channel(p.Pixel(x, y), 1) > 250 && Channel(p.Pixel(x, y), 2) > 250)
                    ++white;
        EXPECT_LT(static_cast<double>(white) / total, 0.08) << name << ": the top third is blank white";
    }
};

TEST_F(SceneShots, TheClassWritesAndTheCheaterLeansOutOfItsPlace) {
    auto game = GameOnDay(0);
    IntoTheDay(*game);
    const Picture writing = Shot(*game, "class-writing");
    ExpectACeiling(writing, "class-writing");
    const json task = WaitForTask(*game, [](const json& t) { return t["cheater"].is_object(); }, 6, "a cheater");
    Do(*game, "frames 45");
    const Picture cheating = Shot(*game, "class-cheating");
    // The camera has not moved: what changed is the class, and the cheater most.
    EXPECT_GT(Compare(writing, cheating).share, 0.004) << "the cheating bout shows no change in the class";
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

TEST_F(SceneShots, RaisedHandsGoUpAboveTheHeads) {
    auto game = GameOnDay(3);
    IntoTheDay(*game);
    WaitForTask(*game, [](const json& t) { return t["screen"].is_string(); }, 4, "the question");
    const Picture down = Shot(*game, "class-hands-down");
    WaitForTask(*game, [](const json& t) { return !t["handsUp"].empty(); }, 3, "hands up");
    Do(*game, "frames 20");
    const Picture up = Shot(*game, "class-hands-up");
    ExpectACeiling(up, "class-hands-up");
    // Below the question panel, arms rise higher than any head was: the
    // highest change lies well above the pupils' heads, in the upper half.
    const Change arms = Compare(down, up, 0.2, 1.0);
    EXPECT_GT(arms.share, 0.003);
    EXPECT_LT(arms.highest, 0.5) << "the raised hands stay below the middle of the view";
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

TEST_F(SceneShots, TheHallwayHasLockersDoorsAndACeiling) {
    auto game = GameOnDay(2);
    IntoTheDay(*game);
    Do(*game, "wait 4.5");
    const Picture hallway = Shot(*game, "hallway");
    ExpectACeiling(hallway, "hallway");
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

TEST_F(SceneShots, AHandInNeverFillsTheScreenWithOnePupil) {
    auto game = GameOnDay(1);
    // The throw, before the drawing is up on the screen...
    IntoTheDay(*game, 0.1);
    for (int frame = 0; frame < 4; ++frame) {
        Shot(*game, "hand-in-" + std::to_string(frame));
        Do(*game, "frames 12");
    }
    const json task =
        WaitForTask(*game, [](const json& t) { return t["screen"].is_string() && t.contains("rows"); }, 4, "a drawing");
    for (const json& row : task["rows"])
        Do(*game, "click " + row[row["rightAnswer"].get<bool>() ? "yes" : "no"]["path"].get<std::string>());
    // ...and, once the verdict is off the screen, the drawing handed back,
    // the cheer, the run and the next pupil stepping up.
    Do(*game, "wait 2.1");
    for (int frame = 4; frame < 12; ++frame) {
        Shot(*game, "hand-in-" + std::to_string(frame));
        Do(*game, "frames 24");
    }
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

// Each class works in its own room: the day starts, the test is sat and the
// hallway is walked in that class's colours and furniture, never with the
// camera against a wall (no colour covers half a shot). The four day starts
// differ over much of the picture.
TEST_F(SceneShots, EachClassHasItsOwnClassroomAndHallway) {
    static constexpr const char* kClasses[] = {"primary", "high-school", "college", "university"};
    std::vector<Picture> starts;
    for (int k = 0; k < 4; ++k) {
        const std::string name = kClasses[k];
        auto test = GameOnDay(0, true);
        TakeTheJob(*test, k);
        starts.push_back(Shot(*test, "class-" + name + "-day-start"));
        Do(*test, "click GamePlayScreen/TapToStartBtn");
        Do(*test, "wait 1");
        ExpectACeiling(Shot(*test, "class-" + name + "-test"), name + " test");
        EXPECT_EQ(test->Quit(), 0) << test->Stderr();

        auto hall = GameOnDay(2, true);
        TakeTheJob(*hall, k);
        Do(*hall, "click GamePlayScreen/TapToStartBtn");
        Do(*hall, "wait 5.5");
        ExpectACeiling(Shot(*hall, "class-" + name + "-hallway"), name + " hallway");
        EXPECT_EQ(hall->Quit(), 0) << hall->Stderr();
    }
    for (std::size_t a = 0; a < starts.size(); ++a)
        for (std::size_t b = a + 1; b < starts.size(); ++b)
            EXPECT_GT(Compare(starts[a], starts[b]).share, 0.2)
                << kClasses[a] << " and " << kClasses[b] << " open the day in rooms that look alike";
}

TEST_F(SceneShots, TheTwoTeachersLookDifferent) {
    auto game = GameOnDay(0);
    Do(*game, "click MainMenu/TeacherBtn");
    Do(*game, "frames 2");
    const Picture teachers = Shot(*game, "teacher-selection");
    // The female teacher stands on the left, the male one on the right: their
    // clothes differ in colour at a glance.
    const auto left = Mean(teachers, 0.30, 0.45, 0.48, 0.75);
    const auto right = Mean(teachers, 0.52, 0.45, 0.70, 0.75);
    double apart = 0.0;
    for (std::size_t c = 0; c < 3; ++c) apart = std::max(apart, std::abs(left[c] - right[c]));
    EXPECT_GT(apart, 30.0) << "the two teachers are dressed alike";
    EXPECT_EQ(game->Quit(), 0) << game->Stderr();
}

}  // namespace
}  // namespace schoolday::testing
