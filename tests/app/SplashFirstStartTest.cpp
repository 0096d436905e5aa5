// A window or a page shows the splash first and makes the rest of the scene
// a slice each frame while the splash is up. The scene it ends with is the
// one a start made whole gives, the managers come to life only once it is
// all there, the splash still leaves on time, and a slice keeps to its
// budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "day/GamePlayHandler.h"
#include "flow/GameManager.h"
#include "platform/automation/FieldJson.h"
#include "scene/StepSlices.h"
#include "tests/support/Lookup.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;
using SceneStart = app::GameSession::SceneStart;

app::Options Headless() {
    app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 5;
    return options;
}

json Describe(const platform::GameObject& object) {
    json children = json::array();
    for (const platform::GameObject* child : object.Children()) children.push_back(Describe(*child));
    return {{"name", object.Name()},         {"active", object.ActiveSelf()},
            {"tag", object.Tag()},           {"transform", platform::TransformToJson(object)},
            {"components", platform::ComponentsToJson(object)}, {"children", children}};
}

// Every object of the scene, and of the level templates (which the scene
// never lists), with its components' fields.
json DescribeScene(platform::World& world) {
    json scene = json::array();
    for (const platform::GameObject* root : world.Roots()) scene.push_back(Describe(*root));
    json levels = json::array();
    const platform::GameObject& handler = Found(world.Find("GamePlayHandler"), "no gameplay handler");
    const GamePlayHandler& gameplay = Found(handler.GetComponent<GamePlayHandler>(), "no gameplay handler");
    for (const auto& level : gameplay.Levels) levels.push_back(Describe(*level));
    return {{"scene", scene}, {"levels", levels}, {"objects", world.ObjectCount()}};
}

// Times in a unit a binary fraction holds exactly, so that sums of them
// compare exactly: about a millisecond.
constexpr double kTick = 1.0 / 1024.0;
constexpr double kSlice = 8 * kTick;

// A clock on which every reading comes a tick after the one before: to
// StepSlices each step takes a tick.
scene::StepSlices::Clock TickSteps() {
    return [now = 0.0]() mutable { return now += kTick; };
}

// A job whose steps take the given seconds in turn (the last again once
// they run out) on a clock of its own.
struct TimedJob {
    std::vector<double> seconds;
    double now = 0.0;
    std::size_t steps = 0;

    void Step() { now += seconds[std::min(steps++, seconds.size() - 1)]; }
};

// As a window plays while the splash is up: a frame, then a slice of eight
// ticks, in which each step takes a tick. Returns the frames played by then.
int PlayWhileBuilding(app::GameSession& session, const std::function<void()>& eachFrame = [] {}) {
    int frames = 0;
    while (session.Building()) {
        session.Runtime().Tick(app::GameSession::kFixedStep);
        ++frames;
        eachFrame();
        session.BuildFor(kSlice, TickSteps());
    }
    return frames;
}

int FramesUntilTheSplashLeaves(app::GameSession& session, int framesPlayed) {
    int frames = framesPlayed;
    while (!GameManager::gameManager || GameManager::gameManager->CurrentState == GameState::SplashScreen) {
        if (frames > 600) return -1;
        session.Step();
        ++frames;
    }
    return frames;
}

TEST(SplashFirstStart, MakesTheSceneAStartMadeWholeMakes) {
    json whole, sliced;
    {
        app::GameSession session(Headless(), false);
        whole = DescribeScene(session.Runtime().Scene());
    }
    {
        app::GameSession session(Headless(), false, nullptr, SceneStart::SplashFirst);
        EXPECT_TRUE(session.Building());
        const int frames = PlayWhileBuilding(session);
        EXPECT_GT(frames, 1) << "the scene was not made over several frames";
        sliced = DescribeScene(session.Runtime().Scene());
    }
    EXPECT_EQ(whole["objects"], sliced["objects"]);
    EXPECT_EQ(whole["levels"], sliced["levels"]);
    EXPECT_EQ(whole["scene"], sliced["scene"]);
}

TEST(SplashFirstStart, BringsTheManagersToLifeOnlyOnceEverythingIsMade) {
    app::GameSession session(Headless(), false, nullptr, SceneStart::SplashFirst);
    platform::World& world = session.Runtime().Scene();
    ASSERT_NE(world.Find("SplashScreen"), nullptr);
    EXPECT_EQ(world.Find("MainMenu"), nullptr) << "more than the splash was made before the first frame";
    bool managerEarly = false;
    PlayWhileBuilding(session, [&] { managerEarly = managerEarly || GameManager::gameManager; });
    EXPECT_FALSE(managerEarly) << "the game manager came to life before the scene was all made";
    ASSERT_TRUE(GameManager::gameManager);
    // The next frame the managers start, each finding what it registers with.
    session.Step();
    EXPECT_TRUE(GameManager::gameManager->gameplayHandler);
}

TEST(SplashFirstStart, LeavesTheSplashOnTheFrameAWholeStartDoes) {
    int whole = 0, sliced = 0;
    {
        app::GameSession session(Headless(), false);
        whole = FramesUntilTheSplashLeaves(session, 0);
    }
    {
        app::GameSession session(Headless(), false, nullptr, SceneStart::SplashFirst);
        sliced = FramesUntilTheSplashLeaves(session, PlayWhileBuilding(session));
    }
    EXPECT_GT(whole, 0);
    EXPECT_EQ(sliced, whole);
}

TEST(StepSlices, ASliceEndsWithinItsBudgetUnlessAStepLongerThanThoseJustBeforeComes) {
    struct Case {
        const char* what;
        std::vector<double> stepSeconds;
        std::vector<std::size_t> stepsPerSlice;
    };
    const Case cases[] = {
        {"even steps fill the slice", {2 * kTick}, {4, 4}},
        {"a longer step overruns once and narrows the next slice only", {kTick, kTick, kTick, 7 * kTick, kTick},
         {4, 2, 8}},
        {"a step longer than the slice runs alone", {10 * kTick, kTick}, {1, 1, 8}},
    };
    for (const Case& c : cases) {
        scene::StepSlices slices;
        TimedJob job{c.stepSeconds};
        std::vector<std::size_t> ran;
        for (std::size_t slice = 0; slice < c.stepsPerSlice.size(); ++slice)
            ran.push_back(slices.Run(kSlice, [&] { return job.now; }, [] { return false; }, [&] { job.Step(); }));
        EXPECT_EQ(ran, c.stepsPerSlice) << c.what;
    }
}

TEST(StepSlices, StopsWhenTheJobIsDoneAndRunsOneStepInASliceWithNoTime) {
    scene::StepSlices slices;
    int left = 3;
    const auto done = [&] { return left == 0; };
    const auto step = [&] { --left; };
    EXPECT_EQ(slices.Run(0.0, TickSteps(), done, step), 1u);
    EXPECT_EQ(slices.Run(1.0, TickSteps(), done, step), 2u);
    EXPECT_EQ(slices.Run(1.0, TickSteps(), done, step), 0u);
}

}  // namespace
}  // namespace schoolday::testing
