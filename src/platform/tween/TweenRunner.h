// TweenRunner: moves, turns and scales objects towards a target over a span
// of scaled game time, so a paused game also pauses its tweens.
//
//     auto& tweens = Runtime::Current().Tweens();
//     tweens.Move(panel, {640, 360, 0}, 0.4f, Ease::OutQuart);
//     tweens.RotateAboutAxis(door, Axis::Y, 90, 1.0f, Ease::InSine);
//
// The start value is read when the tween is made. On the last frame the
// object gets exactly the target value, as if it had been set directly.
// An object has at most one tween per property (position, rotation, scale):
// a new one replaces the running one (and takes its turn in the frame),
// while tweens of different properties run side by side. Tweens of
// destroyed objects are dropped; inactive objects keep tweening.
//
// Running tweens are indexed by object and property, so starting, replacing
// or killing one costs the same however many others run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class Space { World, Local };
enum class Axis { X, Y, Z };

class TweenRunner {
public:
    TweenRunner();

    void Move(GameObject& target, glm::vec3 to, float duration, Ease ease, Space space = Space::World);
    // Turns along the shortest path from the start rotation to the one made
    // from the target Euler angles.
    void Rotate(GameObject& target, glm::vec3 eulerDegreesTo, float duration, Ease ease, Space space = Space::World);
    // Turns one local Euler angle to the target (the short way round) and
    // keeps the other two as they were at the start.
    void RotateAboutAxis(GameObject& target, Axis axis, float angleDegreesTo, float duration, Ease ease);
    // Local scale.
    void Scale(GameObject& target, glm::vec3 to, float duration, Ease ease);

    // Once per frame, with the frame's scaled time.
    void Advance(float scaledDeltaSeconds);
    // Drops every tween of target, leaving it where it is now.
    void Kill(GameObject& target);

    std::size_t ActiveCount() const;
    bool IsTweening(const GameObject& target) const;

private:
    enum class Property { Position, Rotation, Scale };
    enum class Kind { MoveWorld, MoveLocal, RotateWorld, RotateLocal, Scale };

    struct Tween {
        Ref<GameObject> target;
        // The object as it was when the tween started: the index key, still
        // known after the object is gone.
        const GameObject* key;
        Kind kind;
        Ease ease;
        float duration;
        float elapsed;
        // Positions, scales and Euler angles.
        glm::vec3 fromValue;
        glm::vec3 toValue;
        // Rotations by slerp.
        glm::quat fromRotation;
        glm::quat toRotation;
        // Rotations about one axis animate Euler angles instead.
        bool eulerPath;
        bool finished;
    };

    static Property PropertyOf(Kind kind);
    static std::uint64_t IndexKey(const GameObject* object, Property property);
    // The running tween of this object and property, or null.
    Tween* Running(const GameObject& target, Property property);
    const Tween* Running(const GameObject& target, Property property) const;
    void Forget(const Tween& tween);
    // Replaces any running tween of the same property, or ends at once when
    // the duration leaves nothing to animate.
    void Start(GameObject& target, Tween tween);
    static void Apply(GameObject& object, const Tween& tween, float share);
    static void Finish(GameObject& object, const Tween& tween);
    void Compact();

    std::vector<Tween> tweens_;
    // Object and property to the position of its running tween in tweens_.
    std::unordered_map<std::uint64_t, std::size_t> running_;
    bool anyFinished_ = false;
};

}  // namespace platform
