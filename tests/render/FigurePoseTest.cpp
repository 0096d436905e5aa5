// Figures are drawn sitting, asking, walking as their animation state says,
// without the game's own transforms moving.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "platform/Runtime.h"
#include "render/FigurePose.h"

namespace schoolday::render {
namespace {

TEST(FigurePose, SeatedStatesSitLowerThanStandingOnes) {
    // Lift is measured from standing height, so sitting is a negative lift of one seat drop. The
    // standing states must give exactly zero.
    for (const char* seated : {"Idle Sit", "Cheating", "Caught"})
        EXPECT_NEAR(PoseFor(seated, 0.3f, 1.5f).lift, -kSeatDrop, 1e-5f) << seated;
    for (const char* standing : {"Idle", "Idle Stand", "SayYes", "Punish"})
        EXPECT_EQ(PoseFor(standing, 0.3f, 1.0f).lift, 0.0f) << standing;
}

TEST(FigurePose, EachReactionShowsItsFace) {
    struct Case {
        const char* state;
        Face face;
    };
    // The sample lies 0.3 s into a 1.2 s state, early enough for the caught pupil to look
    // surprised still.
    for (const Case& c : {Case{"SayYes", Face::Happy}, Case{"Happy", Face::Happy}, Case{"SayNo", Face::Sad},
                          Case{"Punish", Face::Sad}, Case{"Caught", Face::Surprised}, Case{"Idle Sit", Face::Neutral}})
        EXPECT_EQ(FaceOf(PoseFor(c.state, 0.3f, 1.2f)), c.face) << c.state;
    // The caught pupil's surprise gives way to a frown before the state ends.
    EXPECT_EQ(FaceOf(PoseFor("Caught", 1.2f, 1.2f)), Face::Sad);
}

TEST(FigurePose, OnlyTheMouthOfTheFaceShownIsDrawn) {
    namespace rig = platform::rig;
    const FigurePose surprised = PoseFor("Caught", 0.1f, 1.2f);
    for (std::string_view mouth : {rig::kSmile, rig::kFrown, rig::kFlatMouth, rig::kGasp}) {
        // Each of the four mouths must have a joint matrix, since the result is dereferenced
        // unchecked. The matrix's first entry tells the shown mouth from the others: it is zero
        // for a mouth that is hidden.
        const glm::mat4 m = *JointMatrix(surprised, mouth);
        EXPECT_EQ(m[0][0] != 0.0f, mouth == rig::kGasp) << mouth;
    }
}

TEST(FigurePose, TheCheaterLeansFromTheWaistAndGlancesBackOnceALoop) {
    bool glanced = false;
    for (float t = 0.0f; t < 1.5f; t += 0.05f) {
        const FigurePose p = PoseFor("Cheating", t, 1.5f);
        // The hips stay on the chair; the body bends above them.
        EXPECT_EQ(p.sideLean, 0.0f);
        EXPECT_EQ(p.bow, 0.0f);
        EXPECT_LT(p.torsoSide, -15.0f);
        // The glance may fall anywhere in the loop, so a single sample with a positive head turn
        // is enough, while the lean above must hold at each sample.
        glanced |= p.headTurn > 0.0f;
    }
    EXPECT_TRUE(glanced) << "the cheater never looks back at the teacher";
}

TEST(FigurePose, AskingAQuestionRisesHalfOutOfTheChair) {
    const float asking = PoseFor("Asking Question", 0.0f, 1.6f).lift;
    EXPECT_GT(asking, -kSeatDrop);
    EXPECT_LT(asking, 0.0f);
}

TEST(FigurePose, SittingDownAndStandingUpMoveAllTheWayOverTheState) {
    // The standing ends must be exactly 0, while the seated ends may differ by rounding. The two
    // states run between the same heights in opposite directions.
    EXPECT_EQ(PoseFor("Sit_Chair", 0.0f, 1.0f).lift, 0.0f);
    EXPECT_NEAR(PoseFor("Sit_Chair", 1.0f, 1.0f).lift, -kSeatDrop, 1e-5f);
    EXPECT_NEAR(PoseFor("Stand Up", 0.0f, 1.0f).lift, -kSeatDrop, 1e-5f);
    EXPECT_EQ(PoseFor("Stand Up", 1.0f, 1.0f).lift, 0.0f);
}

TEST(FigurePose, WalkingBobsUpAndComesBackDown) {
    // The starting values lie on the wrong side of the expected results, so a walk that never
    // rises above 0 fails the first check and one that never comes down fails the second.
    float highest = 0.0f, lowest = 1.0f;
    for (float t = 0.0f; t < 1.0f; t += 0.05f) {
        highest = std::max(highest, PoseFor("Walk", t, 1.0f).lift);
        lowest = std::min(lowest, PoseFor("Walk", t, 1.0f).lift);
    }
    EXPECT_GT(highest, 0.02f);
    EXPECT_NEAR(lowest, 0.0f, 1e-3f);
}

TEST(FigurePose, BlendsHalfwayAtHalfTheCrossFade) {
    // The braces fill the pose's first three fields in order: lift, side lean and bow. Reordering
    // those fields would change what this test and the pivot test feed in.
    const FigurePose half = Blend({0.0f, 0.0f, 0.0f}, {-0.4f, 10.0f, 4.0f}, 0.5f);
    EXPECT_FLOAT_EQ(half.lift, -0.2f);
    EXPECT_FLOAT_EQ(half.sideLean, 5.0f);
    EXPECT_FLOAT_EQ(half.bow, 2.0f);
}

// A quiet runtime with one pupil animated through the figures' states.
class AnimatedPupil : public testing::Test {
protected:
    // Static because it runs while the fixture's members are still being initialized, so it can't
    // depend on them.
    static platform::RuntimeOptions QuietOptions() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        return options;
    }
    platform::Runtime runtime{QuietOptions()};
    // The runtime must be declared first, since the animator lives in its scene. The constructor
    // body then fills in the states before a test can play one.
    platform::Animator& animator = runtime.Scene().CreateObject("Pupil").AddComponent<platform::Animator>();
    AnimatedPupil() { animator.states = platform::Animator::StandardFigureStates(); }
};

TEST_F(AnimatedPupil, AnAnimatorThatJustSatDownFadesFromStandingToSeated) {
    animator.Play("Idle Stand");
    // A full second lets any earlier fade finish, so the next one starts from a settled standing
    // pose.
    runtime.Tick(1.0);
    animator.Play("Idle Sit");
    runtime.Tick(platform::Animator::kCrossFadeSeconds * 0.5);
    const float lift = PoseOf(animator).lift;
    // Halfway through the fade, the lift must lie between 10% and 90% of the seat drop. The wide
    // range rules out a jump to either end without fixing the shape of the fade.
    EXPECT_LT(lift, -0.1f * kSeatDrop);
    EXPECT_GT(lift, -0.9f * kSeatDrop);
    runtime.Tick(1.0);
    EXPECT_NEAR(PoseOf(animator).lift, PoseFor("Idle Sit", animator.StateTime(), 2.0f).lift, 1e-5f);
}

TEST_F(AnimatedPupil, AStrideCutShortFadesFromWhereTheLegsWereWithoutAJump) {
    animator.Play("Walk");
    runtime.Tick(0.1);
    runtime.Tick(0.2);
    const FigurePose striding = PoseOf(animator);
    // Stops the test unless the leg is well out. With a leg near rest, the last check would pass
    // even without a fade; here, snapping to rest would move it by more than 15 and break the
    // limit of 4.
    ASSERT_GT(std::abs(striding.legLForward), 15.0f);
    animator.Play("Idle");
    runtime.Tick(1.0 / 60.0);
    EXPECT_NEAR(PoseOf(animator).legLForward, striding.legLForward, 4.0f);
}

TEST(FigurePose, AMirroredFigureLeansAndReachesTheOtherWay) {
    const FigurePose peek = PoseFor("Cheating", 0.3f, 1.5f);
    const FigurePose mirrored = Mirrored(peek);
    // Mirroring flips the sign of sideways turns but swaps left and right limb values unchanged,
    // and leaves height alone.
    EXPECT_EQ(mirrored.torsoSide, -peek.torsoSide);
    EXPECT_EQ(mirrored.headTurn, -peek.headTurn);
    EXPECT_EQ(mirrored.armLOut, peek.armROut);
    EXPECT_EQ(mirrored.elbowR, peek.elbowL);
    EXPECT_EQ(mirrored.lift, peek.lift);
}

TEST(FigurePose, PivotsAtTheFeet) {
    const glm::mat4 leaning = PoseMatrix({0.0f, 20.0f, 10.0f});
    const glm::vec4 feet = leaning * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::length(glm::vec3(feet)), 0.0f, 1e-6f);
    const glm::vec4 head = leaning * glm::vec4(0.0f, 1.5f, 0.0f, 1.0f);
    // The head keeps its distance of 1.5 from the feet, so the pose matrix with no lift only
    // rotates and neither stretches nor shifts the figure.
    EXPECT_NEAR(glm::length(glm::vec3(head)), 1.5f, 1e-5f);
    // A bow brings the head forward (+z, the figure's facing).
    EXPECT_GT(head.z, 0.0f);
}

}  // namespace
}  // namespace schoolday::render
