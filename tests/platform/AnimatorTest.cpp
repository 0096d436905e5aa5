/*
 * Steps a whole Runtime frame by frame and checks how an Animator keeps its state, clock,
 * cross-fade and root motion. A figure under a classroom object carries the standard states; a
 * test calls Play, lets some seconds of frames pass and reads the animator or the figure's
 * transform. Errors are read back from the runtime's log, which is kept off stderr. Times are
 * compared with a tolerance where they are sums of many frame steps.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "platform/Runtime.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

RuntimeOptions Quiet() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        animator.states = Animator::StandardFigureStates();
        figure.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    }
    // Turns seconds into whole frames. The added half rounds to the nearest count, so a product
    // just under a whole number does not lose a frame: 0.2 s gives 12 ticks.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) runtime.Tick(kFrame);
    }
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const LogLine& line : runtime.Logger().Since(0))
            if (line.level == LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    // The order of these members matters: each is built from ones above it, from the runtime down
    // to the animator.
    Runtime runtime{Quiet()};
    World& world = runtime.Scene();
    GameObject& classroom = world.CreateObject("Class");
    GameObject& figure = world.CreateObject("Student", &classroom);
    Animator& animator = figure.AddComponent<Animator>();
};

TEST_F(AnimatorTest, EntersTheFirstStateOnItsFirstUpdateUntilTold) {
    EXPECT_EQ(animator.CurrentState(), "");
    Seconds(0.5);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlayStartsTheStateFromItsBeginningAndCrossFadesFromThePrevious) {
    animator.Play("Idle Sit");
    Seconds(0.5);
    animator.Play("Asking Question");
    EXPECT_EQ(animator.CurrentState(), "Asking Question");
    EXPECT_EQ(animator.PreviousState(), "Idle Sit");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator.TransitionProgress(), 0.0f);
    Seconds(0.1);
    // Six frames bring the fade to one half, so a full fade lasts 0.2 s. The next 0.2 s would
    // carry it to 1.5, but progress stops at 1.
    EXPECT_NEAR(animator.TransitionProgress(), 0.5f, 1e-3f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(animator.TransitionProgress(), 1.0f);

    // Playing it again restarts it.
    animator.Play("Asking Question");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    // A restart counts as a transition too, so the state becomes its own predecessor.
    EXPECT_EQ(animator.PreviousState(), "Asking Question");
    EXPECT_EQ(animator.PlayCount("Asking Question"), 2);
    EXPECT_EQ(animator.PlayCount("Run"), 0);
}

TEST_F(AnimatorTest, LoopingStatesWrapAndGesturesHoldTheirLastPose) {
    animator.Play("Walk");  // 1 s, looping
    Seconds(1.5);
    // 1.5 s into a 1 s loop wraps to 0.5 s, and with a length of 1 s the normalized time is the
    // same number.
    EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3f);

    animator.Play("Caught");  // 1.2 s, once
    Seconds(3.0);
    EXPECT_EQ(animator.CurrentState(), "Caught");
    EXPECT_FLOAT_EQ(animator.StateTime(), 1.2f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedOncePerNameAndKeepsTheCurrentOne) {
    animator.Play("Run");
    Seconds(0.2);
    animator.Play("Dance");
    animator.Play("Dance");
    animator.Play("Fly");
    EXPECT_EQ(animator.CurrentState(), "Run");
    // The failed calls leave the clock alone as well: it still shows the 12 frames of Run.
    EXPECT_NEAR(animator.StateTime(), 0.2f, 1e-3f);
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"Animator on Class/Student has no state 'Dance'",
                                                      "Animator on Class/Student has no state 'Fly'"}));
}

// Unturned, a figure moves along +Z, Walk at 1.2 and Run at 3 units a second. A yaw of 90 degrees
// points it along +X. Parent and own yaw add up, so 90 and 90 face -Z, and at half time scale Walk
// covers 0.6.
TEST_F(AnimatorTest, RootMotionCarriesTheFigureAlongItsFacingOnlyInMovingStates) {
    const struct {
        const char* state;
        bool applyRootMotion;
        glm::vec3 parentEuler;
        glm::vec3 ownEuler;
        float timeScale;
        glm::vec3 moved;  // over one second of wall time
    } cases[] = {
        {"Walk", true, {0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 1.2f}},
        {"Run", true, {0, 0, 0}, {0, 90, 0}, 1.0f, {3.0f, 0, 0}},
        {"Run", true, {0, 180, 0}, {0, 0, 0}, 1.0f, {0, 0, -3.0f}},
        {"Walk", true, {0, 90, 0}, {0, 90, 0}, 0.5f, {0, 0, -0.6f}},
        {"Walk", false, {0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 0}},
        {"Idle Stand", true, {0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 0}},
        {"Paper Throw", true, {0, 0, 0}, {0, 0, 0}, 1.0f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        classroom.GetTransform().SetEulerAngles(c.parentEuler);
        figure.GetTransform().SetLocalEulerAngles(c.ownEuler);
        // Read after both rotations, because turning the classroom also swings the figure around
        // it; that shift must not count as root motion.
        const glm::vec3 start = figure.GetTransform().Position();
        runtime.Time().SetTimeScale(c.timeScale);
        animator.applyRootMotion = c.applyRootMotion;
        animator.Play(c.state);
        Seconds(1.0);
        const glm::vec3 moved = figure.GetTransform().Position() - start;
        EXPECT_TRUE(glm::all(glm::epsilonEqual(moved, c.moved, 1e-3f)))
            << c.state << " moved " << moved.x << ", " << moved.y << ", " << moved.z;
    }
}

TEST_F(AnimatorTest, ACopyTakesTheStatesAndSettingsButStartsAfresh) {
    animator.applyRootMotion = false;
    animator.Play("Run");
    Seconds(0.5);
    GameObject& copy = world.Instantiate(figure);
    const Animator& copied = *copy.GetComponent<Animator>();
    EXPECT_EQ(copied.CurrentState(), "");
    EXPECT_FALSE(copied.applyRootMotion);
    ASSERT_EQ(copied.states.size(), animator.states.size());
    // The copy keeps the order of the states too, so Run is found at the same index.
    EXPECT_EQ(copied.states[6].name, "Run");
    EXPECT_FLOAT_EQ(copied.states[6].rootMotionSpeed, 3.0f);
}

}  // namespace
}  // namespace platform
