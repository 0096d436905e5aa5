/*
 * Runs tweens of position, rotation and scale inside a Runtime and checks where they pass, where
 * they end and when they stop. Time is driven in two ways: Advance hands seconds straight to the
 * runner, while Frames ticks the whole runtime, which brings in the time scale. Midway values are
 * compared within a tolerance, but many end values with ==, since a finished tween must land on
 * its target itself. Tweens in one test share a runner, so one Advance moves everything still
 * tweening there.
 */
#include "platform/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/core/Math.h"

namespace platform {
namespace {

RuntimeOptions QuietOptions() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

// Compares with == and no tolerance; a quaternion and its negation count as different here though
// they turn alike. Only local values are read, so both objects need the same parent for a match to
// mean the same world placement.
void ExpectSameBits(const Transform& actual, const Transform& expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(actual.LocalPosition()[i], expected.LocalPosition()[i]) << "position " << i;
        EXPECT_EQ(actual.LocalScale()[i], expected.LocalScale()[i]) << "scale " << i;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(actual.LocalRotation()[i], expected.LocalRotation()[i]) << "rotation " << i;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

class TweenTest : public ::testing::Test {
protected:
    // A placed, turned and scaled parent, so world and local values differ.
    GameObject& MakeChild(const std::string& name) {
        GameObject& object = world.CreateObject(name, &parent);
        object.GetTransform().SetLocalPosition({1.0f, -2.0f, 0.5f});
        object.GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f});
        object.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
        return object;
    }
    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) runtime.Tick(dt);
    }

    // The references come from the runtime and the parent is made in the world, so the runtime has
    // to be declared first and the world before the parent.
    Runtime runtime{QuietOptions()};
    World& world = runtime.Scene();
    TweenRunner& tweens = runtime.Tweens();
    GameObject& parent = [this]() -> GameObject& {
        GameObject& p = world.CreateObject("Parent");
        p.GetTransform().SetLocalPosition({5.0f, 3.0f, -1.0f});
        p.GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 15.0f});
        p.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        return p;
    }();
};

struct EndCase {
    std::string name;
    std::function<void(TweenRunner&, GameObject&)> tween;
    std::function<void(Transform&)> setDirectly;
};

TEST_F(TweenTest, EndsOnExactlyTheValueADirectAssignmentGives) {
    const glm::vec3 to{7.5f, -1.25f, 3.0f};
    const glm::vec3 angles{12.0f, 250.0f, 33.0f};
    const std::vector<EndCase> cases = {
        {"world move", [&](TweenRunner& t, GameObject& o) { t.Move(o, to, 0.5f, Ease::OutQuart); },
         [&](Transform& t) { t.SetPosition(to); }},
        {"local move", [&](TweenRunner& t, GameObject& o) { t.Move(o, to, 0.5f, Ease::InSine, Space::Local); },
         [&](Transform& t) { t.SetLocalPosition(to); }},
        {"world rotate", [&](TweenRunner& t, GameObject& o) { t.Rotate(o, angles, 0.5f, Ease::Linear); },
         [&](Transform& t) { t.SetEulerAngles(angles); }},
        {"local rotate",
         [&](TweenRunner& t, GameObject& o) { t.Rotate(o, angles, 0.5f, Ease::OutQuart, Space::Local); },
         [&](Transform& t) { t.SetLocalEulerAngles(angles); }},
        {"rotate about axis",
         [&](TweenRunner& t, GameObject& o) { t.RotateAboutAxis(o, Axis::X, 75.0f, 0.5f, Ease::InSine); },
         [&](Transform& t) {
             // The other two angles are read back from the transform and not written as 20 and 30,
             // because the round trip through the quaternion can change their last bits and the
             // comparison is exact.
             glm::vec3 e = t.LocalEulerAngles();
             e.x = 75.0f;
             t.SetLocalEulerAngles(e);
         }},
        {"scale", [&](TweenRunner& t, GameObject& o) { t.Scale(o, to, 0.5f, Ease::Linear); },
         [&](Transform& t) { t.SetLocalScale(to); }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& tweened = MakeChild(c.name);
        // The twin starts from the same placement, which matters for the axis case, where the end
        // depends on the starting angles.
        GameObject& twin = MakeChild(c.name + " twin");
        c.tween(tweens, tweened);
        c.setDirectly(twin.GetTransform());
        // Uneven frames that overshoot the end.
        Frames(8, 0.07);
        EXPECT_FALSE(tweens.IsTweening(tweened));
        ExpectSameBits(tweened.GetTransform(), twin.GetTransform());
    }
}

struct EaseCase {
    Ease ease;
    float t;
    float expectedShare;
};

// InSine follows 1 - cos(t * pi / 2) and OutQuart 1 - (1 - t)^4. At t = 0.25, OutQuart gives 1 -
// 0.75^4 = 0.68359375, so the object stands near x = 6.836 after half a second of the two.
TEST_F(TweenTest, EasesProgressByItsCurve) {
    const float quarterTurnCos = std::cos(std::numbers::pi_v<float> / 4.0f);
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 1.0f - quarterTurnCos},
        {Ease::InSine, 0.25f, 1.0f - std::cos(std::numbers::pi_v<float> / 8.0f)},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuart, 0.25f, 1.0f - 0.31640625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        GameObject& object = world.CreateObject("Eased");
        tweens.Move(object, {10.0f, 0.0f, -20.0f}, 2.0f, c.ease);
        tweens.Advance(2.0f * c.t);
        ExpectNear(object.GetTransform().Position(), {10.0f * c.expectedShare, 0.0f, -20.0f * c.expectedShare}, 1e-4f);
    }
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    // The replacement ends first, so a survivor of the old tween would show.
    GameObject& mover = world.CreateObject("Mover");
    tweens.Move(mover, {10.0f, 0.0f, 0.0f}, 2.0f, Ease::Linear);
    tweens.Advance(1.0f);
    // World and local moves are one property.
    tweens.Move(mover, {0.0f, 10.0f, 0.0f}, 1.0f, Ease::Linear, Space::Local);
    tweens.Advance(0.5f);
    // The second move starts where the first had come to, (5, 0, 0), so halfway to (0, 10, 0) is
    // (2.5, 5, 0). The mover has no parent, so its local and world targets coincide.
    ExpectNear(mover.GetTransform().Position(), {2.5f, 5.0f, 0.0f});
    tweens.Advance(1.0f);
    EXPECT_EQ(mover.GetTransform().Position(), glm::vec3(0.0f, 10.0f, 0.0f));

    // Rotate and rotate-about-axis are one property too.
    GameObject& turner = world.CreateObject("Turner");
    tweens.RotateAboutAxis(turner, Axis::Y, 90.0f, 2.0f, Ease::Linear);
    tweens.Rotate(turner, {0.0f, 0.0f, 40.0f}, 0.5f, Ease::Linear, Space::Local);
    tweens.Advance(0.5f);
    // After this step a surviving axis turn would be 1.5 seconds into its 2 and still writing a
    // yaw, so the exact match below would fail.
    tweens.Advance(1.0f);
    EXPECT_EQ(turner.GetTransform().LocalRotation(), EulerToQuat({0.0f, 0.0f, 40.0f}));
}

TEST_F(TweenTest, TweensOfDifferentPropertiesRunSideBySide) {
    GameObject& object = world.CreateObject("Busy");
    tweens.Move(object, {1.0f, 2.0f, 3.0f}, 1.0f, Ease::Linear);
    tweens.Rotate(object, {0.0f, 90.0f, 0.0f}, 1.0f, Ease::Linear);
    tweens.Scale(object, {2.0f, 2.0f, 2.0f}, 1.0f, Ease::Linear);
    tweens.Advance(0.5f);
    ExpectNear(object.GetTransform().Position(), {0.5f, 1.0f, 1.5f});
    ExpectNear(object.GetTransform().EulerAngles(), {0.0f, 45.0f, 0.0f});
    ExpectNear(object.GetTransform().LocalScale(), {1.5f, 1.5f, 1.5f});
    tweens.Advance(0.5f);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweenTest, FollowsScaledTimeSoATinyTimeScaleNearlyFreezesIt) {
    GameObject& object = world.CreateObject("Slow");
    tweens.Move(object, {10.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    // The 120 frames are 2 seconds of real time but 0.00002 of scaled time, which moves the object
    // only about 0.0002.
    runtime.Time().SetTimeScale(0.00001f);
    Frames(120);
    EXPECT_LT(object.GetTransform().Position().x, 0.001f);
    EXPECT_TRUE(tweens.IsTweening(object));
    runtime.Time().SetTimeScale(1.0f);
    // One frame more than a second holds, since summed steps of 1/60 can fall just short of 1.
    Frames(61);
    EXPECT_EQ(object.GetTransform().Position().x, 10.0f);
}

TEST_F(TweenTest, RotateAboutAxisTurnsOneAngleAndKeepsTheOthers) {
    GameObject& object = world.CreateObject("Door");
    object.GetTransform().SetLocalEulerAngles({20.0f, 30.0f, 40.0f});
    tweens.RotateAboutAxis(object, Axis::Z, 100.0f, 1.0f, Ease::Linear);
    tweens.Advance(0.5f);
    ExpectNear(object.GetTransform().LocalEulerAngles(), {20.0f, 30.0f, 70.0f});

    // Read back as 270, -90 goes to 0 by a quarter turn, not three.
    object.GetTransform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    // This also replaces the half-finished turn about Z. From 270 the short way to 0 runs up
    // through 360, so halfway is 315.
    tweens.RotateAboutAxis(object, Axis::Y, 0.0f, 1.0f, Ease::Linear);
    tweens.Advance(0.5f);
    ExpectNear(object.GetTransform().LocalEulerAngles(), {0.0f, 315.0f, 0.0f});
}

TEST_F(TweenTest, ANonPositiveDurationSetsTheEndAtOnceAndStopsTheRunningTween) {
    // NaN is here because ordered comparisons with it are false, so a check for duration <= 0
    // would let it through.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(duration);
        GameObject& object = world.CreateObject("Snap");
        tweens.Move(object, {5.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
        tweens.Move(object, {0.0f, 0.0f, 8.0f}, duration, Ease::Linear);
        EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 8.0f));
        // Had the first move survived, this step would put the object at (2.5, 0, 0).
        tweens.Advance(0.5f);
        EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0.0f, 0.0f, 8.0f));
        EXPECT_FALSE(tweens.IsTweening(object));
    }
}

TEST_F(TweenTest, DropsTweensOfDestroyedObjectsAndKeepsInactiveOnesRunning) {
    GameObject& doomed = world.CreateObject("Doomed");
    GameObject& hidden = world.CreateObject("Hidden");
    tweens.Scale(doomed, glm::vec3(3.0f), 1.0f, Ease::Linear);
    tweens.Scale(hidden, glm::vec3(3.0f), 1.0f, Ease::Linear);
    hidden.SetActive(false);
    world.DestroyImmediate(doomed);
    // Read before a frame runs, so the destroyed object's tween must be out of the count at once;
    // the one left belongs to the inactive object.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    Frames(61);
    EXPECT_EQ(hidden.GetTransform().LocalScale(), glm::vec3(3.0f));
}

TEST_F(TweenTest, KillLeavesTheObjectWhereItIs) {
    GameObject& object = world.CreateObject("Stopped");
    tweens.Move(object, {10.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    tweens.Rotate(object, {0.0f, 90.0f, 0.0f}, 1.0f, Ease::Linear);
    tweens.Advance(0.5f);
    // Kill stops both tweens of the object and keeps their halfway values, neither finishing nor
    // undoing them.
    tweens.Kill(object);
    tweens.Advance(0.5f);
    ExpectNear(object.GetTransform().Position(), {5.0f, 0.0f, 0.0f});
    ExpectNear(object.GetTransform().EulerAngles(), {0.0f, 45.0f, 0.0f});
    EXPECT_FALSE(tweens.IsTweening(object));
}

TEST_F(TweenTest, ATweenReplacedManyTimesAmongOthersStillEndsOnItsLastTarget) {
    GameObject& mover = world.CreateObject("Mover");
    GameObject& other = world.CreateObject("Other");
    tweens.Move(other, {9.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    for (int i = 1; i <= 50; ++i) tweens.Move(mover, {static_cast<float>(i), 0.0f, 0.0f}, 0.5f, Ease::Linear);
    tweens.Scale(mover, glm::vec3(3.0f), 0.5f, Ease::Linear);
    // The count is per tween and not per object: the other's move, the mover's last move and its
    // scale. The 49 replaced moves no longer count.
    EXPECT_EQ(tweens.ActiveCount(), 3u);
    // These 40 frames are about 0.67 seconds, past the mover's 0.5 and short of the other's 1. The
    // next 30 bring the total to about 1.17.
    Frames(40);
    EXPECT_EQ(mover.GetTransform().Position(), glm::vec3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(mover.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_TRUE(tweens.IsTweening(other));
    Frames(30);
    EXPECT_EQ(other.GetTransform().Position(), glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, AKilledTweenCanBeStartedAgainAtOnce) {
    GameObject& mover = world.CreateObject("Mover");
    tweens.Move(mover, {4.0f, 0.0f, 0.0f}, 1.0f, Ease::Linear);
    // Nothing advances between the kill and the new move, so clearing away the killed tween must
    // not take the new one with it.
    tweens.Kill(mover);
    EXPECT_FALSE(tweens.IsTweening(mover));
    tweens.Move(mover, {8.0f, 0.0f, 0.0f}, 0.5f, Ease::Linear);
    EXPECT_TRUE(tweens.IsTweening(mover));
    Frames(31);
    EXPECT_EQ(mover.GetTransform().Position(), glm::vec3(8.0f, 0.0f, 0.0f));
}

}  // namespace
}  // namespace platform
