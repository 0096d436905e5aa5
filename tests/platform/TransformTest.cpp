/*
 * Checks how position, rotation and scale pass between an object's local values and its world
 * values, and how Euler angles in degrees turn into quaternions and back. Most tests share a
 * fixture whose parent object is moved, turned and doubled, so a mistake in the order of scale,
 * rotation and translation changes the result. The expected numbers are mostly written out by
 * hand. The tests for stored world values instead read everything, make one change, and compare
 * the result with a fresh product of local values taken from the root down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

std::string Show(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    // The tolerance applies to each component on its own and is absolute. Angles get no
    // wrap-around, so 359.9999 does not count as near 0.
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

// Same rotation, whichever sign the quaternion carries.
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // bound accepts rotations up to about half a degree apart. Inputs must be normalized, or the
    // bound loses that meaning.
    if (std::abs(glm::dot(a, b)) > 1.0f - 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ: forward " << Show(a * kForward) << " vs "
                                         << Show(b * kForward);
}

class Placement : public ::testing::Test {
protected:
    // The body runs after the member initializers below, so the log, the world and the parent
    // already exist here.
    Placement() {
        log.SetEchoToStderr(false);
        // Turned so that +z points along world +x, doubled in size.
        parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        parent.GetTransform().SetLocalScale(glm::vec3(2.0f));
    }
    // Each call adds another object under the parent, so repeated calls in one test give siblings
    // with the same name. Scale is left as created; a test that needs another sets it afterwards.
    GameObject& ChildAt(glm::vec3 local, glm::vec3 localEuler = {}) {
        GameObject& child = world.CreateObject("Child", &parent);
        child.GetTransform().SetLocalPosition(local);
        child.GetTransform().SetLocalEulerAngles(localEuler);
        return child;
    }

    Clock clock;
    Log log{64};
    // Declaration order matters: the clock and log must exist before the world built from them,
    // and the world before the parent it creates. Destruction runs the other way, so the world
    // goes first.
    World world{clock, log};
    GameObject& parent = world.CreateObject("Parent");
};

using Reparenting = Placement;

// Local values are scaled by 2, turned by 90° and then shifted by 10 along x. Local (1, 0, 0)
// becomes (2, 0, 0), turns to (0, 0, -2) and lands at (10, 0, -2).
TEST_F(Placement, WorldValuesGoThroughARotatedScaledParent) {
    const struct {
        glm::vec3 local;
        glm::vec3 world;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},
        {{1.0f, 0.0f, 0.0f}, {10.0f, 0.0f, -2.0f}},
        {{0.0f, 0.0f, 1.0f}, {12.0f, 0.0f, 0.0f}},
        {{0.0f, 1.0f, 0.0f}, {10.0f, 2.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.local));
        Transform& t = ChildAt(c.local).GetTransform();
        EXPECT_TRUE(Near(t.Position(), c.world));
        EXPECT_TRUE(Near(t.LocalPosition(), c.local));
    }
}

TEST_F(Placement, WorldRotationAndScaleComposeThroughTheWholeChain) {
    GameObject& child = ChildAt({1.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f});
    child.GetTransform().SetLocalScale(glm::vec3(3.0f));
    GameObject& grandchild = world.CreateObject("Grandchild", &child);
    grandchild.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});

    // Yaws add along the chain, 90 + 90 = 180, and uniform scales multiply, 2 * 3 = 6.
    EXPECT_TRUE(Near(child.GetTransform().EulerAngles(), {0.0f, 180.0f, 0.0f}));
    EXPECT_TRUE(Near(child.GetTransform().Forward(), {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), glm::vec3(6.0f)));
    // One step forward in the child's frame is three in the parent's, six in the world.
    EXPECT_TRUE(Near(grandchild.GetTransform().Position(), {10.0f, 0.0f, -8.0f}));
    EXPECT_TRUE(Near(grandchild.GetTransform().EulerAngles(), {0.0f, 180.0f, 0.0f}));
    // With w = 1 the matrix's translation counts, so the local origin maps to the object's world
    // position. This ties the matrix to the separately read position.
    const glm::vec3 viaMatrix = glm::vec3(grandchild.GetTransform().LocalToWorld() * glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(Near(viaMatrix, grandchild.GetTransform().Position()));
}

TEST_F(Placement, SettingWorldValuesUnderAParentWritesTheMatchingLocalOnes) {
    Transform& t = ChildAt({}).GetTransform();
    t.SetPosition({10.0f, 3.0f, -4.0f});
    // Setting a world position undoes the parent in reverse: subtracting (10, 0, 0) leaves (0, 3,
    // -4), turning back by 90° gives (4, 3, 0), and halving gives (2, 1.5, 0).
    EXPECT_TRUE(Near(t.LocalPosition(), {2.0f, 1.5f, 0.0f}));
    EXPECT_TRUE(Near(t.Position(), {10.0f, 3.0f, -4.0f}));

    t.SetEulerAngles({0.0f, 0.0f, 0.0f});
    // To face world +z under a parent turned by 90°, the local yaw must be -90, which reads back
    // as 270.
    EXPECT_TRUE(Near(t.LocalEulerAngles(), {0.0f, 270.0f, 0.0f}));
    EXPECT_TRUE(Near(t.Forward(), {0.0f, 0.0f, 1.0f}));

    t.SetRotation(EulerToQuat({30.0f, 45.0f, 0.0f}));
    EXPECT_TRUE(Near(t.EulerAngles(), {30.0f, 45.0f, 0.0f}));
}

// The pitches here stay within 90° of level, where each input has one matching read-back: negative
// angles gain 360 and full turns drop out, so 450 reads as 90.
TEST(EulerDegrees, ReadBackAsSetWithAnglesInZeroTo360) {
    const struct {
        glm::vec3 in;
        glm::vec3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},       {{0, 90, 0}, {0, 90, 0}},       {{30, 0, 0}, {30, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},   {{10, 20, 30}, {10, 20, 30}},   {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}},   {{0, 360, 0}, {0, 0, 0}},       {{0, 450, 0}, {0, 90, 0}},
        {{45, 180, 0}, {45, 180, 0}}, {{80, 200, 10}, {80, 200, 10}}, {{-10, -20, -30}, {350, 340, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.in));
        EXPECT_TRUE(Near(QuatToEuler(EulerToQuat(c.in)), c.out, 1e-3f));
    }
}

// Past a pitch of 90° another triple names the same rotation: (120, 40, 200) equals (60, 220, 20).
// The angles therefore can't be compared with the input, only the rotations they build. The last
// case pitches straight up, where yaw and roll turn about the same axis.
TEST(EulerDegrees, AnglesBeyondTheReadBackRangeStillRebuildTheSameRotation) {
    const glm::vec3 cases[] = {{180, 0, 0}, {120, 40, 200}, {-170, 10, 5}, {95, 0, 0}, {270, 90, 0}};
    for (const glm::vec3& in : cases) {
        SCOPED_TRACE(Show(in));
        const glm::vec3 out = QuatToEuler(EulerToQuat(in));
        EXPECT_TRUE(SameRotation(EulerToQuat(out), EulerToQuat(in)));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(out[axis], 0.0f);
            // The upper bound is strict. A tiny negative angle plus 360 rounds to exactly 360 in
            // float, so a plain wrap is not enough to meet it.
            EXPECT_LT(out[axis], 360.0f);
        }
    }
}

TEST(EulerDegrees, TurnTheAxesYawOverPitchOverRoll) {
    const glm::vec3 forward{0, 0, 1}, up{0, 1, 0}, right{1, 0, 0};
    // This is cos 30°; the matching sine is the 0.5 in the 30° pitch case.
    const float h = 0.8660254f;
    const struct {
        glm::vec3 euler;
        glm::vec3 forward, up, right;
    } cases[] = {
        {{0, 0, 0}, forward, up, right},
        {{0, 90, 0}, {1, 0, 0}, up, {0, 0, -1}},
        {{0, -90, 0}, {-1, 0, 0}, up, {0, 0, 1}},
        // A positive pitch tips the nose down.
        {{30, 0, 0}, {0, -0.5f, h}, {0, h, 0.5f}, right},
        {{0, 0, 90}, forward, {-1, 0, 0}, {0, 1, 0}},
        // These three tell the order of application apart.
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    };
    Clock clock;
    Log log{8};
    log.SetEchoToStderr(false);
    World world(clock, log);
    // The probe has no parent, so its world axes come from its own rotation alone. Each case
    // replaces all three angles, so one object can serve them all.
    Transform& t = world.CreateObject("Probe").GetTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.euler));
        t.SetEulerAngles(c.euler);
        EXPECT_TRUE(Near(t.Forward(), c.forward));
        EXPECT_TRUE(Near(t.Up(), c.up));
        EXPECT_TRUE(Near(t.Right(), c.right));
    }
}

TEST_F(Reparenting, KeepingWorldPlacementLeavesTheObjectWhereItWas) {
    GameObject& object = world.CreateObject("Chair");
    Transform& t = object.GetTransform();
    t.SetPosition({5.0f, 0.0f, 0.0f});
    t.SetEulerAngles({0.0f, 45.0f, 0.0f});

    // Keeping the world placement rewrites the local values: yaw 45 - 90 = -45 reads as 315, and
    // the local scale must drop to 0.5 to cancel the parent's 2.
    object.SetParent(&parent, true);
    EXPECT_TRUE(Near(t.Position(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(t.EulerAngles(), {0.0f, 45.0f, 0.0f}));
    EXPECT_TRUE(Near(t.LossyScale(), glm::vec3(1.0f)));
    EXPECT_TRUE(Near(t.LocalEulerAngles(), {0.0f, 315.0f, 0.0f}));

    // The flag is left out here, and the checks below show that the default keeps the world
    // placement. Keeping local values would have left a yaw of 315 instead of 45.
    object.SetParent(nullptr);
    EXPECT_TRUE(Near(t.LocalPosition(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(t.LocalEulerAngles(), {0.0f, 45.0f, 0.0f}));
    EXPECT_TRUE(Near(t.LocalScale(), glm::vec3(1.0f)));
}

TEST_F(Reparenting, KeepingLocalPlacementMovesTheObjectWithItsNewParent) {
    GameObject& object = world.CreateObject("Chair");
    Transform& t = object.GetTransform();
    t.SetPosition({5.0f, 0.0f, 0.0f});
    t.SetEulerAngles({0.0f, 45.0f, 0.0f});

    object.SetParent(&parent, false);
    EXPECT_TRUE(Near(t.LocalPosition(), {5.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(t.LocalEulerAngles(), {0.0f, 45.0f, 0.0f}));
    // The unchanged local (5, 0, 0) is doubled to 10, turned onto world -z and shifted by the
    // parent's 10 along x. The yaw becomes 90 + 45 = 135.
    EXPECT_TRUE(Near(t.Position(), {10.0f, 0.0f, -10.0f}));
    EXPECT_TRUE(Near(t.EulerAngles(), {0.0f, 135.0f, 0.0f}));
    EXPECT_TRUE(Near(t.LossyScale(), glm::vec3(2.0f)));
}

// World values are kept once worked out; each of these changes must reach
// them, however deep below the change the object sits.
class KeptWorldValues : public Placement {
protected:
    KeptWorldValues() {
        middle.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
        hand.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    }
    // Asks for every kept value, so that each is fresh before a change;
    // the physics asks for all three at once.
    void ReadAll() {
        for (GameObject* o : {&parent, &middle, &hand}) {
            (void)o->GetTransform().Position();
            (void)o->GetTransform().Rotation();
            (void)o->GetTransform().LossyScale();
            (void)o->GetTransform().World();
        }
    }
    // The hand's world values as worked out from scratch up its chain.
    void ExpectHandAsComputedAfresh() {
        glm::mat4 world(1.0f);
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        glm::vec3 scale(1.0f);
        std::vector<const GameObject*> chain;
        // Inserting at the front puts the root first, the order in which the products below must
        // be built. Following the parent links on each call also picks up a change of parent.
        for (const GameObject* o = &hand; o; o = o->Parent()) chain.insert(chain.begin(), o);
        for (const GameObject* o : chain) {
            world = world * o->GetTransform().LocalMatrix();
            rotation = rotation * o->GetTransform().LocalRotation();
            // The expected scale is the plain product per component and ignores rotation. Under a
            // turned, unevenly scaled ancestor the matrix can also hold shear, which this vector
            // cannot express.
            scale = scale * o->GetTransform().LocalScale();
        }
        const Transform& t = hand.GetTransform();
        EXPECT_TRUE(Near(t.Position(), glm::vec3(world[3])));
        EXPECT_TRUE(SameRotation(t.Rotation(), glm::normalize(rotation)));
        EXPECT_TRUE(Near(t.LossyScale(), scale));
        // A point away from the origin also tests the matrix's axes, which the position check
        // alone would miss.
        EXPECT_TRUE(Near(glm::vec3(t.LocalToWorld() * glm::vec4(1, 2, 3, 1)), glm::vec3(world * glm::vec4(1, 2, 3, 1))));
        const WorldPlacement placement = t.World();
        EXPECT_TRUE(Near(placement.position, glm::vec3(world[3])));
        EXPECT_TRUE(SameRotation(placement.rotation, glm::normalize(rotation)));
        EXPECT_TRUE(Near(placement.scale, scale));
    }

    GameObject& middle = world.CreateObject("Arm", &parent);
    GameObject& hand = world.CreateObject("Hand", &middle);
    GameObject& other = world.CreateObject("Desk");
};

TEST_F(KeptWorldValues, FollowEveryMoveOfAnAncestor) {
    const std::function<void()> moves[] = {
        [&] { parent.GetTransform().SetLocalPosition({-3.0f, 1.0f, 2.0f}); },
        [&] { parent.GetTransform().SetLocalEulerAngles({10.0f, 20.0f, 30.0f}); },
        [&] { parent.GetTransform().SetLocalScale({1.0f, 3.0f, 0.5f}); },
        [&] { parent.GetTransform().SetPosition({4.0f, 4.0f, 4.0f}); },
        [&] { parent.GetTransform().SetRotation(EulerToQuat({0.0f, 200.0f, 0.0f})); },
        [&] { middle.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f}); },
        [&] { middle.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f}); },
        [&] { hand.GetTransform().SetLocalRotation(EulerToQuat({5.0f, 0.0f, 0.0f})); },
    };
    // The moves add up within one fixture: the uneven scale set by move 2 stays in force for those
    // after it. Reading before each move matters, because a value first worked out after the move
    // would be right even if the change had never reached it.
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        ReadAll();
        moves[i]();
        ExpectHandAsComputedAfresh();
    }
}

TEST_F(KeptWorldValues, FollowAChangeOfParentAndTheNewParentsMoves) {
    other.GetTransform().SetLocalPosition({0.0f, 0.0f, -5.0f});
    other.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // The second pass starts from what the first left behind, including the scale of 4 on the
    // desk. In the first pass the arm keeps local (0, 0, 1), so under the desk it lands at (0, 0,
    // -6).
    for (bool keepWorld : {false, true}) {
        SCOPED_TRACE(keepWorld ? "keeping world placement" : "keeping local placement");
        ReadAll();
        middle.SetParent(&other, keepWorld);
        ExpectHandAsComputedAfresh();
        other.GetTransform().SetLocalScale(glm::vec3(keepWorld ? 0.5f : 4.0f));
        ExpectHandAsComputedAfresh();
        // The old parent's moves no longer carry it.
        ReadAll();
        parent.GetTransform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        ExpectHandAsComputedAfresh();
        middle.SetParent(&parent, keepWorld);
        ExpectHandAsComputedAfresh();
    }
}

TEST_F(KeptWorldValues, FollowTheDestructionOfPartOfTheChain) {
    // A destroyed arm leaves the parent's subtree: the parent's moves no
    // longer carry it or the hand it holds.
    ReadAll();
    world.DestroyImmediate(middle);
    parent.GetTransform().SetLocalPosition({50.0f, 0.0f, 0.0f});
    ExpectHandAsComputedAfresh();
    // The arm keeps its local (0, 0, 1) but has nothing above it, and the hand still hangs from
    // it, giving (0, 1, 1). Were the parent still in the chain, the result would be (52, 2, 0).
    EXPECT_TRUE(Near(hand.GetTransform().Position(), {0.0f, 1.0f, 1.0f}));
}

TEST_F(KeptWorldValues, AnObjectWhoseChildIsGoneStillMovesAndIsReadAfresh) {
    // The freed hand must not be reached when the arm's move is carried down.
    ReadAll();
    world.DestroyImmediate(hand);
    // From here on the hand member must not be used, so the two fixture helpers, which both read
    // it, are not called again in this test.
    world.EndFrame();
    middle.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    parent.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    GameObject& newHand = world.CreateObject("Hand", &middle);
    newHand.GetTransform().SetLocalPosition({0.0f, 0.0f, 1.0f});
    // Parent at (1, 2, 3) turned 90° and doubled; the arm one forward and
    // turned another 90°: its forward is world -z, and the hand two further.
    EXPECT_TRUE(Near(middle.GetTransform().Position(), {3.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Near(newHand.GetTransform().Position(), {3.0f, 2.0f, 1.0f}));
}

}  // namespace
}  // namespace platform
