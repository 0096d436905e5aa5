/*
 * Plays one authored state at a time, held as an index into states, with one clock for the state
 * and another for the fade from the state before it. Play and the first OnUpdate both switch
 * through Enter, and OnUpdate then moves the clocks on. The queries work out their answers from
 * those indices and clocks on each call.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {

// Only the authored data is copied; the current state, its clocks and the play counts are not
// carried over.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), states(other.states), applyRootMotion(other.applyRootMotion), mirror(other.mirror) {}

int Animator::Find(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return kNone;
}

// States may be re-authored at run time; an index past the end reads as none.
const AnimatorStateInfo* Animator::Current() const {
    return current_ >= 0 && static_cast<std::size_t>(current_) < states.size() ? &states[current_] : nullptr;
}

// The old index and time must be saved before they are overwritten, since the fade starts from
// them. Entering the current state again restarts it and makes it its own previous state.
void Animator::Enter(int state) {
    previous_ = current_;
    previousTime_ = stateTime_;
    current_ = state;
    stateTime_ = 0.0f;
    fadeTime_ = 0.0f;
}

void Animator::Play(std::string_view stateName) {
    const int state = Find(stateName);
    if (state == kNone) {
        // Each unknown name is logged once per animator, and the state already playing carries on.
        if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), stateName) != reportedUnknown_.end()) return;
        reportedUnknown_.emplace_back(stateName);
        GetWorld().GetLog().Error("Animator on " + GetGameObject().Path() + " has no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(state);
    auto count = std::find_if(playCounts_.begin(), playCounts_.end(),
                              [&](const auto& entry) { return entry.first == stateName; });
    if (count == playCounts_.end())
        playCounts_.emplace_back(std::string(stateName), 1);
    else
        ++count->second;
}

std::string_view Animator::CurrentState() const {
    const AnimatorStateInfo* state = Current();
    return state ? std::string_view(state->name) : std::string_view();
}

std::string_view Animator::PreviousState() const {
    return previous_ >= 0 && static_cast<std::size_t>(previous_) < states.size() ? std::string_view(states[previous_].name)
                                                                                 : std::string_view();
}

float Animator::NormalizedTime() const {
    const AnimatorStateInfo* state = Current();
    return state && state->length > 0.0f ? stateTime_ / state->length : 0.0f;
}

// With no previous state there is nothing to fade from, so the first state counts as fully faded
// in.
float Animator::TransitionProgress() const {
    if (PreviousState().empty()) return 1.0f;
    return std::min(1.0f, fadeTime_ / kCrossFadeSeconds);
}

int Animator::PlayCount(std::string_view stateName) const {
    for (const auto& [name, count] : playCounts_)
        if (name == stateName) return count;
    return 0;
}

void Animator::OnUpdate() {
    // This entry bypasses Play, so it adds nothing to PlayCount.
    if (current_ == kNone && !states.empty()) Enter(0);
    const AnimatorStateInfo* state = Current();
    if (!state) return;
    const float dt = GetWorld().GetClock().DeltaTime();
    fadeTime_ = std::min(fadeTime_ + dt, kCrossFadeSeconds);
    stateTime_ += dt;
    // With length 2, a time of 1.9 and a dt of 0.3 give 2.2: a looping state wraps to 0.2, any
    // other holds at 2, where NormalizedTime is 1. A state without length stays at 0, which also
    // keeps fmod from a zero divisor.
    if (state->length <= 0.0f)
        stateTime_ = 0.0f;
    else if (state->loop)
        stateTime_ = std::fmod(stateTime_, state->length);
    else
        stateTime_ = std::min(stateTime_, state->length);

    // The step depends on dt, not on the state's time, so wrapping the clock never moves the
    // object back.
    if (applyRootMotion && state->rootMotionSpeed > 0.0f) {
        Transform& t = GetGameObject().GetTransform();
        t.SetPosition(t.Position() + t.Forward() * (state->rootMotionSpeed * dt));
    }
}

void Animator::Reflect(FieldVisitor& v) {
    Field(v, "states", states);
    v.VisitReadOnly("CurrentState", CurrentState());
    Field(v, "applyRootMotion", applyRootMotion);
    Field(v, "mirror", mirror);
    // A copy: the time follows the state and is not for tools to set.
    float time = stateTime_;
    Field(v, "StateTime", time);
}

}  // namespace platform
