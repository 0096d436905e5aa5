#include "render/FigurePose.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>

namespace schoolday::render {

namespace {
constexpr float kTau = 6.2831853f;

float Wave(float time, float period) { return std::sin(kTau * time / period); }
float Progress(float time, float length) { return length > 0.0f ? std::clamp(time / length, 0.0f, 1.0f) : 1.0f; }

const platform::AnimatorStateInfo* InfoOf(const platform::Animator& animator, std::string_view state) {
    for (const auto& info : animator.states)
        if (info.name == state) return &info;
    return nullptr;
}
}  // namespace

FigurePose PoseFor(std::string_view state, float t, float length) {
    const float sit = -kSeatDrop;
    if (state == "Idle Sit") return {sit, 0.0f, 2.0f * Wave(t, 4.0f)};
    if (state == "Sit_Chair") return {sit * Progress(t, length), 0.0f, 0.0f};
    if (state == "Stand Up") return {sit * (1.0f - Progress(t, length)), 0.0f, 0.0f};
    // Peeking at the neighbour's paper, then back.
    if (state == "Cheating") return {sit, 9.0f + 7.0f * Wave(t, length), 6.0f};
    if (state == "Caught") return {sit, 4.0f * Wave(t, 0.25f) * (1.0f - Progress(t, length)), -4.0f};
    // Half out of the chair to be seen.
    if (state == "Asking Question") return {sit + 0.16f + 0.03f * Wave(t, 0.8f), 0.0f, -3.0f};
    if (state == "Walk") return {0.04f * std::abs(Wave(t, 1.0f)), 0.0f, 2.0f};
    if (state == "Run") return {0.08f * std::abs(Wave(t, 0.7f)), 0.0f, 8.0f};
    if (state == "Happy") return {0.18f * std::abs(Wave(t, 0.5f)) * (1.0f - Progress(t, length)), 0.0f, 0.0f};
    if (state == "SayYes") return {0.0f, 0.0f, 8.0f * std::abs(Wave(t, 0.5f))};
    if (state == "SayNo") return {0.0f, 6.0f * Wave(t, 0.5f), 0.0f};
    if (state == "Punish") return {0.0f, 0.0f, 15.0f * Progress(t, 0.3f)};
    if (state == "Paper Throw") return {0.0f, 0.0f, 12.0f * std::sin(kTau * 0.5f * Progress(t, length))};
    return {};
}

FigurePose Blend(const FigurePose& from, const FigurePose& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.lift, to.lift), mix(from.sideLean, to.sideLean), mix(from.bow, to.bow)};
}

FigurePose PoseOf(const platform::Animator& animator) {
    const std::string_view current = animator.CurrentState();
    const auto* info = InfoOf(animator, current);
    const FigurePose now = PoseFor(current, animator.StateTime(), info ? info->length : 1.0f);
    const std::string_view previous = animator.PreviousState();
    const float fade = animator.TransitionProgress();
    if (previous.empty() || fade >= 1.0f) return now;
    // The animator keeps no time for the state it fades out: a gesture is
    // taken at its last pose, a loop at its first.
    const auto* before = InfoOf(animator, previous);
    const float length = before ? before->length : 1.0f;
    const float heldAt = before && !before->loop ? length : 0.0f;
    return Blend(PoseFor(previous, heldAt, length), now, fade);
}

glm::mat4 PoseMatrix(const FigurePose& pose) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, pose.lift, 0.0f));
    m = glm::rotate(m, glm::radians(pose.sideLean), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::rotate(m, glm::radians(pose.bow), glm::vec3(1.0f, 0.0f, 0.0f));
}

}  // namespace schoolday::render
