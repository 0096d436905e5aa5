// Animator: which animation state a figure is in and how far through it.
// It draws nothing; a renderer reads the state, its time and the cross-fade.
// The only thing it moves is the object itself: with root motion on, a
// state with a rootMotionSpeed walks the object along its facing.
//
//     auto& animator = student.AddComponent<Animator>();
//     animator.states = Animator::StandardFigureStates();
//     animator.Play("Walk");               // 1.2 m/s forward until told otherwise
//     animator.Play("Idle Sit");
//
// Before the first Play the first state of `states` is entered on the first
// update. Looping states wrap their time; the others hold their last pose.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

struct AnimatorStateInfo {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    // Metres per second forward while root motion is applied.
    float rootMotionSpeed = 0.0f;

    void Reflect(FieldVisitor& v) {
        Field(v, "name", name);
        Field(v, "length", length);
        Field(v, "loop", loop);
        Field(v, "rootMotionSpeed", rootMotionSpeed);
    }
};

class Animator : public ComponentOf<Animator> {
public:
    static constexpr std::string_view kTypeName = "Animator";
    // Each Play cross-fades from the previous state over this long.
    static constexpr float kCrossFadeSeconds = 0.2f;

    std::vector<AnimatorStateInfo> states;
    bool applyRootMotion = true;
    // Plays every state the other way round, left for right: a pupil whose
    // neighbour sits on the left leans that way to peek.
    bool mirror = false;

    Animator() = default;
    // A copy takes the states and settings, and starts from no state.
    Animator(const Animator& other);

    // The states of a person in the school.
    static std::vector<AnimatorStateInfo> StandardFigureStates();

    // From the state's start, even when it is already playing. An unknown
    // name is logged (once per name) and leaves the current state playing.
    void Play(std::string_view stateName);

    // Empty before any state has been entered.
    std::string_view CurrentState() const;
    // Seconds into the current state, within 0..length.
    float StateTime() const { return stateTime_; }
    // StateTime over the state's length, 0..1.
    float NormalizedTime() const;
    // The state being faded out; empty when there was none.
    std::string_view PreviousState() const;
    // How far into the state being faded out it was when it was left, so the
    // fade starts from the pose the figure had, not from that state's start.
    float PreviousStateTime() const { return previousTime_; }
    // 0..1 over the cross-fade; 1 when there is nothing to fade from.
    float TransitionProgress() const;
    // How often the state has been played.
    int PlayCount(std::string_view stateName) const;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    static constexpr int kNone = -1;

    int Find(std::string_view stateName) const;
    const AnimatorStateInfo* Current() const;
    void Enter(int state);

    int current_ = kNone;
    int previous_ = kNone;
    float stateTime_ = 0.0f;
    float previousTime_ = 0.0f;
    float fadeTime_ = 0.0f;
    std::vector<std::pair<std::string, int>> playCounts_;
    std::vector<std::string> reportedUnknown_;
};

}  // namespace platform
