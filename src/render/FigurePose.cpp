#include "render/FigurePose.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

namespace schoolday::render {

namespace rig = platform::rig;

namespace {
constexpr float kTau = 6.2831853f;

// A sine from -1 to 1 that starts at zero, with the period in seconds: Wave(t, 4) peaks at t = 1.
float Wave(float time, float period) { return std::sin(kTau * time / period); }
// A length of zero or less counts as finished, which also avoids dividing by zero.
float Progress(float time, float length) { return length > 0.0f ? std::clamp(time / length, 0.0f, 1.0f) : 1.0f; }
// Eases 0..1 in and out.
float Smooth(float p) { return p * p * (3.0f - 2.0f * p); }

// The pointer refers into the animator's own list, so it must not be kept beyond a change to that
// list. Null means the state has no entry.
const platform::AnimatorStateInfo* InfoOf(const platform::Animator& animator, std::string_view state) {
    for (const auto& info : animator.states)
        if (info.name == state) return &info;
    return nullptr;
}

// The legs folded over the chair by `amount` (1: seated), hips lowered with them.
void Seat(FigurePose& p, float amount) {
    // Overwrites the lift and both legs, so a caller adding its own movement must do so
    // afterwards. An amount of 0.55 gives 49.5 degrees at hips and knees.
    p.lift = -kSeatDrop * amount;
    p.legLForward = p.legRForward = 90.0f * amount;
    p.kneeL = p.kneeR = 90.0f * amount;
}

// Forearms resting on the desk in front.
void HandsOnDesk(FigurePose& p) {
    p.armLForward = p.armRForward = 38.0f;
    p.elbowL = p.elbowR = 52.0f;
    p.armLOut = p.armROut = 4.0f;
}

FigurePose Seated() {
    FigurePose p;
    Seat(p, 1.0f);
    HandsOnDesk(p);
    return p;
}

// Legs and arms swinging against each other; `stride` and `arms` in degrees.
void Stride(FigurePose& p, float swing, float stride, float arms, float knee) {
    p.legLForward = stride * swing;
    p.legRForward = -stride * swing;
    // Only the leg swinging back bends beyond the basic 5 degrees. For a walk at swing 1 the left
    // leg is 26 degrees forward with its knee at 5, and the right is 26 back with its knee at 40.
    p.kneeL = knee * std::max(0.0f, -swing) + 5.0f;
    p.kneeR = knee * std::max(0.0f, swing) + 5.0f;
    p.armLForward = -arms * swing;
    p.armRForward = arms * swing;
}

FigurePose Writing(float t) {
    FigurePose p = Seated();
    p.bow = 2.0f * Wave(t, 4.0f);
    p.headNod = 20.0f + 3.0f * Wave(t, 2.0f);
    // The pen hand goes to and fro along the line.
    p.elbowR = 50.0f + 7.0f * Wave(t, 0.5f);
    p.armROut = 6.0f + 4.0f * Wave(t, 1.0f);
    p.mood = 0.0f;
    return p;
}

// 0..1..0 over the part [from, to] of a loop, eased at both ends.
float Bump(float phase, float from, float to) {
    if (phase <= from || phase >= to) return 0.0f;
    return std::sin(0.5f * kTau * (phase - from) / (to - from));
}

// Peeking at the neighbour's paper: the hips stay on the chair while the
// body leans from the waist towards the neighbour's desk, the head turned
// to it and down at the paper; once a loop the head comes round for a
// quick, guilty glance back at the teacher.
FigurePose Cheating(float t, float length) {
    FigurePose p = Seated();
    const float phase = Progress(std::fmod(t, length), length);
    const float glance = Bump(phase, 0.6f, 0.92f);
    const float peek = 1.0f - 0.15f * glance;
    p.torsoSide = -(27.0f + 4.0f * Wave(t, length)) * peek;
    p.torsoBow = 14.0f * peek;
    p.torsoTurn = -18.0f * peek;
    p.headTurn = -42.0f * (1.0f - glance) + 12.0f * glance;
    p.headNod = 24.0f * (1.0f - glance) - 4.0f * glance;
    p.headTilt = -6.0f * peek;
    // The near hand slides out towards the neighbour's desk.
    p.armROut = 14.0f;
    p.elbowR = 40.0f;
    p.mood = 0.8f;
    return p;
}

// Starting back in the chair, hands up by the shoulders and the mouth
// open, then settling with a frown.
FigurePose Caught(float t, float length) {
    FigurePose p = Seated();
    const float fading = 1.0f - Progress(t, length);
    p.bow = -4.0f - 4.0f * std::abs(Wave(t, 0.5f)) * fading;
    p.armLForward = p.armRForward = 30.0f;
    p.armLOut = p.armROut = 28.0f;
    p.elbowL = p.elbowR = 120.0f;
    p.headNod = -10.0f;
    p.mood = -1.0f;
    p.surprise = Progress(t, length) < 0.7f ? 1.0f : 0.0f;
    return p;
}

// Half out of the chair, the right hand up high and waving a little.
FigurePose Asking(float t) {
    FigurePose p;
    Seat(p, 0.55f);
    HandsOnDesk(p);
    // Added to the lift Seat has set, so the figure bobs around its half-raised height.
    p.lift += 0.02f * Wave(t, 0.8f);
    p.bow = -3.0f;
    p.armRForward = 168.0f;
    p.armROut = 14.0f + 6.0f * Wave(t, 0.8f);
    p.elbowR = 12.0f;
    p.headNod = -10.0f;
    p.mood = 1.0f;
    return p;
}

FigurePose Walking(float t) {
    FigurePose p;
    const float swing = Wave(t, 1.0f);
    Stride(p, swing, 26.0f, 22.0f, 35.0f);
    p.elbowL = p.elbowR = 18.0f;
    // The absolute value gives two rises in each one-second cycle, one for each step.
    p.lift = 0.04f * std::abs(swing);
    p.bow = 2.0f;
    return p;
}

FigurePose Running(float t) {
    FigurePose p;
    const float swing = Wave(t, 0.7f);
    Stride(p, swing, 45.0f, 50.0f, 70.0f);
    p.elbowL = p.elbowR = 85.0f;
    p.torsoBow = 10.0f;
    p.lift = 0.08f * std::abs(swing);
    p.bow = 8.0f;
    return p;
}

FigurePose StandingIdle(float t) {
    FigurePose p;
    p.sideLean = 1.5f * Wave(t, 4.0f);
    p.headTurn = 6.0f * Wave(t, 4.0f);
    p.mood = 0.6f;
    return p;
}

// Hallway fidgets: weight from foot to foot, a look round, a hand up to
// the chin and down again.
FigurePose Fidgeting(float t, float length) {
    FigurePose p;
    const float lift = std::max(0.0f, Wave(t, length));
    p.sideLean = 2.0f * Wave(t, length);
    p.headTurn = 18.0f * Wave(t * 0.5f, length);
    p.headTilt = 5.0f * Wave(t, length);
    p.armRForward = 20.0f + 35.0f * lift;
    p.elbowR = 20.0f + 90.0f * lift;
    p.armLOut = 10.0f;
    p.mood = 0.1f;
    return p;
}

FigurePose Throwing(float t, float length) {
    FigurePose p;
    // Half a sine wave: the arm starts down, reaches 85 degrees halfway and is down again at the
    // end.
    const float swing = std::sin(kTau * 0.5f * Progress(t, length));
    p.bow = 5.0f * swing;
    p.armRForward = 85.0f * swing;
    p.elbowR = 10.0f;
    p.mood = 0.5f;
    return p;
}

// Arms flung up, a nod, a grin.
FigurePose Cheering(float t) {
    FigurePose p;
    // Flung up and out to the sides, a V over the head that leaves the face clear.
    const float up = Smooth(Progress(t, 0.3f));
    p.armLForward = p.armRForward = 15.0f * up;
    p.armLOut = p.armROut = 6.0f + 140.0f * up;
    p.elbowL = p.elbowR = 15.0f;
    p.headNod = -12.0f + 14.0f * std::abs(Wave(t, 0.5f));
    p.bow = 3.0f * std::abs(Wave(t, 0.5f));
    p.mood = 1.0f;
    return p;
}

// Shoulders down, head down and shaking, a frown.
FigurePose Sulking(float t) {
    FigurePose p;
    p.sideLean = 3.0f * Wave(t, 0.5f);
    p.torsoBow = 10.0f;
    p.headNod = 18.0f;
    p.headTurn = 25.0f * Wave(t, 0.5f);
    p.armLForward = p.armRForward = 8.0f;
    p.armLOut = p.armROut = 2.0f;
    p.mood = -1.0f;
    return p;
}

FigurePose Jumping(float t, float length) {
    FigurePose p = Cheering(t);
    // Hops peak every quarter second and shrink to nothing as the state ends.
    p.lift = 0.18f * std::abs(Wave(t, 0.5f)) * (1.0f - Progress(t, length));
    p.armROut = 146.0f + 12.0f * Wave(t, 0.5f);
    p.bow = 0.0f;
    return p;
}

FigurePose Punished(float t) {
    FigurePose p;
    p.bow = 15.0f * Progress(t, 0.3f);
    p.headNod = 30.0f;
    p.armLForward = p.armRForward = 18.0f;
    p.armLOut = p.armROut = -6.0f;
    p.elbowL = p.elbowR = 40.0f;
    p.mood = -1.0f;
    return p;
}

glm::mat4 Turn(float degrees, glm::vec3 axis) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis); }
constexpr glm::vec3 kX{1.0f, 0.0f, 0.0f}, kY{0.0f, 1.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f};

// A limb hanging down its joint: swung forward, then out to its side.
glm::mat4 Limb(float forward, float out) { return Turn(out, kZ) * Turn(-forward, kX); }

constexpr std::array<float FigurePose::*, 21> kFields = {
    &FigurePose::lift,        &FigurePose::sideLean,    &FigurePose::bow,     &FigurePose::torsoBow,
    &FigurePose::torsoSide,   &FigurePose::torsoTurn,   &FigurePose::headNod, &FigurePose::headTurn,
    &FigurePose::headTilt,    &FigurePose::armLForward, &FigurePose::armLOut, &FigurePose::elbowL,
    &FigurePose::armRForward, &FigurePose::armROut,     &FigurePose::elbowR,  &FigurePose::legLForward,
    &FigurePose::kneeL,       &FigurePose::legRForward, &FigurePose::kneeR,   &FigurePose::mood,
    &FigurePose::surprise};
}  // namespace

// Names must match exactly, including case and spaces; any other name gets the standing idle pose.
FigurePose PoseFor(std::string_view state, float t, float length) {
    if (state == "Idle Sit") return Writing(t);
    if (state == "Sit_Chair") {
        FigurePose p;
        Seat(p, Smooth(Progress(t, length)));
        // Replaces the eased lift from Seat with a linear one. A quarter of the way through, the
        // hips have dropped by 25 percent while the legs have folded by about 16 percent, or 14
        // degrees.
        p.lift = -kSeatDrop * Progress(t, length);
        return p;
    }
    if (state == "Stand Up") {
        FigurePose p;
        // The sitting motion run backwards, so it begins in the pose where Sit_Chair ends.
        Seat(p, Smooth(1.0f - Progress(t, length)));
        p.lift = -kSeatDrop * (1.0f - Progress(t, length));
        return p;
    }
    if (state == "Cheating") return Cheating(t, length);
    if (state == "Caught") return Caught(t, length);
    if (state == "Asking Question") return Asking(t);
    if (state == "Walk") return Walking(t);
    if (state == "Run") return Running(t);
    if (state == "Idle Stand") return Fidgeting(t, length);
    if (state == "Happy") return Jumping(t, length);
    if (state == "SayYes") return Cheering(t);
    if (state == "SayNo") return Sulking(t);
    if (state == "Punish") return Punished(t);
    if (state == "Paper Throw") return Throwing(t, length);
    return StandingIdle(t);
}

FigurePose Blend(const FigurePose& from, const FigurePose& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    FigurePose mixed;
    // Angles are mixed as plain numbers without wrapping, so -50 to 30 passes through 0.
    for (float FigurePose::*field : kFields) mixed.*field = from.*field + (to.*field - from.*field) * t;
    return mixed;
}

FigurePose Mirrored(const FigurePose& p) {
    FigurePose m = p;
    for (float FigurePose::*turn : {&FigurePose::sideLean, &FigurePose::torsoSide, &FigurePose::torsoTurn,
                                    &FigurePose::headTurn, &FigurePose::headTilt})
        m.*turn = -(p.*turn);
    m.armLForward = p.armRForward, m.armRForward = p.armLForward;
    m.armLOut = p.armROut, m.armROut = p.armLOut;
    m.elbowL = p.elbowR, m.elbowR = p.elbowL;
    m.legLForward = p.legRForward, m.legRForward = p.legLForward;
    m.kneeL = p.kneeR, m.kneeR = p.kneeL;
    return m;
}

namespace {
// The current state's pose, cross-faded from the previous one, as authored.
FigurePose AsAuthored(const platform::Animator& animator) {
    const std::string_view current = animator.CurrentState();
    const auto* info = InfoOf(animator, current);
    const FigurePose now = PoseFor(current, animator.StateTime(), info ? info->length : 1.0f);
    const std::string_view previous = animator.PreviousState();
    const float fade = animator.TransitionProgress();
    if (previous.empty() || fade >= 1.0f) return now;
    // From the pose the figure had when it left the previous state.
    const auto* before = InfoOf(animator, previous);
    const float length = before ? before->length : 1.0f;
    const float heldAt = animator.PreviousStateTime();
    return Blend(PoseFor(previous, heldAt, length), now, fade);
}
}  // namespace

FigurePose PoseOf(const platform::Animator& animator) {
    const FigurePose pose = AsAuthored(animator);
    return animator.mirror ? Mirrored(pose) : pose;
}

Face FaceOf(const FigurePose& pose) {
    if (pose.surprise >= 0.5f) return Face::Surprised;
    if (pose.mood > 0.25f) return Face::Happy;
    if (pose.mood < -0.25f) return Face::Sad;
    return Face::Neutral;
}

glm::mat4 PoseMatrix(const FigurePose& pose) {
    // The rightmost factor acts first: the body bows, then leans, and is lifted last, so both
    // turns pivot at the feet and the lift stays vertical.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, pose.lift, 0.0f));
    m = glm::rotate(m, glm::radians(pose.sideLean), kZ);
    return glm::rotate(m, glm::radians(pose.bow), kX);
}

std::optional<glm::mat4> JointMatrix(const FigurePose& p, std::string_view joint) {
    if (joint == rig::kTorso) return Turn(p.torsoTurn, kY) * Turn(p.torsoSide, kZ) * Turn(p.torsoBow, kX);
    if (joint == rig::kHead) return Turn(p.headTurn, kY) * Turn(p.headTilt, kZ) * Turn(p.headNod, kX);
    if (joint == rig::kArmL) return Limb(p.armLForward, -p.armLOut);
    if (joint == rig::kArmR) return Limb(p.armRForward, p.armROut);
    if (joint == rig::kElbowL) return Turn(-p.elbowL, kX);
    if (joint == rig::kElbowR) return Turn(-p.elbowR, kX);
    if (joint == rig::kLegL) return Limb(p.legLForward, -2.0f);
    if (joint == rig::kLegR) return Limb(p.legRForward, 2.0f);
    if (joint == rig::kKneeL) return Turn(p.kneeL, kX);
    if (joint == rig::kKneeR) return Turn(p.kneeR, kX);
    if (joint == rig::kShadow) return glm::inverse(PoseMatrix(p));
    const Face face = FaceOf(p);
    if (joint == rig::kSmile) return glm::mat4(face == Face::Happy ? 1.0f : 0.0f);
    if (joint == rig::kFrown) return glm::mat4(face == Face::Sad ? 1.0f : 0.0f);
    if (joint == rig::kFlatMouth) return glm::mat4(face == Face::Neutral ? 1.0f : 0.0f);
    if (joint == rig::kGasp) return glm::mat4(face == Face::Surprised ? 1.0f : 0.0f);
    return std::nullopt;
}

}  // namespace schoolday::render
