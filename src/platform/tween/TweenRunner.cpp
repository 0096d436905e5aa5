/*
 * Animates object transforms by blending from a stored start value to an end value, a step per
 * frame. The public calls fill in a Tween and hand it to Start, which queues it, overwrites the
 * running one or applies the end value at once. Advance adds the time, writes the blended or final
 * values and then compacts the list. tweens_ and running_ must stay in step: a tween marked
 * finished is also taken out of the index, while its slot stays until Compact.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

namespace {
// Float frame times rarely add up to a duration exactly; without this slack a
// tween could linger one frame short of its end.
constexpr float kEndSlackSeconds = 1e-6f;

int AxisIndex(Axis axis) {
    switch (axis) {
        case Axis::X: return 0;
        case Axis::Y: return 1;
        case Axis::Z: break;
    }
    return 2;
}
}  // namespace

TweenRunner::TweenRunner() {
    tweens_.reserve(256);
    running_.reserve(256);
}

// World and local variants share a property, so a local move replaces a running world move instead
// of fighting it.
TweenRunner::Property TweenRunner::PropertyOf(Kind kind) {
    switch (kind) {
        case Kind::MoveWorld:
        case Kind::MoveLocal: return Property::Position;
        case Kind::RotateWorld:
        case Kind::RotateLocal: return Property::Rotation;
        case Kind::Scale: break;
    }
    return Property::Scale;
}

void TweenRunner::Move(GameObject& target, glm::vec3 to, float duration, Ease ease, Space space) {
    const Transform& t = target.GetTransform();
    Tween tween{};
    tween.kind = space == Space::World ? Kind::MoveWorld : Kind::MoveLocal;
    tween.fromValue = space == Space::World ? t.Position() : t.LocalPosition();
    tween.toValue = to;
    tween.ease = ease;
    tween.duration = duration;
    Start(target, tween);
}

void TweenRunner::Rotate(GameObject& target, glm::vec3 eulerDegreesTo, float duration, Ease ease, Space space) {
    const Transform& t = target.GetTransform();
    Tween tween{};
    tween.kind = space == Space::World ? Kind::RotateWorld : Kind::RotateLocal;
    tween.fromRotation = space == Space::World ? t.Rotation() : t.LocalRotation();
    tween.toRotation = EulerToQuat(eulerDegreesTo);
    // Apply turns by the quaternions while Finish sets these angles directly, so both forms of the
    // target are kept.
    tween.toValue = eulerDegreesTo;
    tween.ease = ease;
    tween.duration = duration;
    Start(target, tween);
}

// The start angle is shifted by whole turns to lie within 180 degrees of the target: 270 to 0
// gives a remainder of 90 and so a start of -90. A target of 450 from 0 therefore starts at 360
// and turns only 90 degrees.
void TweenRunner::RotateAboutAxis(GameObject& target, Axis axis, float angleDegreesTo, float duration, Ease ease) {
    const int i = AxisIndex(axis);
    Tween tween{};
    tween.kind = Kind::RotateLocal;
    tween.eulerPath = true;
    tween.fromValue = target.GetTransform().LocalEulerAngles();
    tween.toValue = tween.fromValue;
    tween.toValue[i] = angleDegreesTo;
    // Angles read back lie in [0, 360): a door at 270 closing to 0 should
    // swing back a quarter turn, not three quarters.
    tween.fromValue[i] = angleDegreesTo - std::remainder(angleDegreesTo - tween.fromValue[i], 360.0f);
    tween.ease = ease;
    tween.duration = duration;
    Start(target, tween);
}

void TweenRunner::Scale(GameObject& target, glm::vec3 to, float duration, Ease ease) {
    Tween tween{};
    tween.kind = Kind::Scale;
    tween.fromValue = target.GetTransform().LocalScale();
    tween.toValue = to;
    tween.ease = ease;
    tween.duration = duration;
    Start(target, tween);
}

// The property values 0 to 2 fit in the free bits: an object at 0x1000 gets the key 0x1001 for its
// rotation.
std::uint64_t TweenRunner::IndexKey(const GameObject* object, Property property) {
    // Objects are at least eight-byte aligned, so the low bits are free.
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object)) |
           static_cast<std::uint64_t>(property);
}

// The result points into tweens_, so it is good only until that vector grows or is compacted.
TweenRunner::Tween* TweenRunner::Running(const GameObject& target, Property property) {
    const auto it = running_.find(IndexKey(&target, property));
    if (it == running_.end()) return nullptr;
    Tween& tween = tweens_[it->second];
    // A new object may sit where a destroyed one was: only a live match counts.
    return !tween.finished && tween.target.Get() == &target ? &tween : nullptr;
}

const TweenRunner::Tween* TweenRunner::Running(const GameObject& target, Property property) const {
    return const_cast<TweenRunner*>(this)->Running(target, property);
}

// Takes an element of tweens_, not a copy, because it compares addresses. The entry may already
// belong to a newer tween, started by an object at the same address, and must then stay.
void TweenRunner::Forget(const Tween& tween) {
    const auto it = running_.find(IndexKey(tween.key, PropertyOf(tween.kind)));
    if (it != running_.end() && &tweens_[it->second] == &tween) running_.erase(it);
}

void TweenRunner::Start(GameObject& target, Tween tween) {
    const Property property = PropertyOf(tween.kind);
    Tween* replaced = Running(target, property);
    // Written so that NaN counts as no duration, like zero and negative values.
    if (!(tween.duration > 0.0f)) {
        // The old tween must be stopped too, or the next Advance would overwrite the value set
        // here.
        if (replaced) {
            replaced->finished = true;
            anyFinished_ = true;
            Forget(*replaced);
        }
        Finish(target, tween);
        return;
    }
    tween.target = Ref<GameObject>(target);
    tween.key = &target;
    if (replaced) {
        *replaced = std::move(tween);
        return;
    }
    // Read before push_back, the size is the new tween's position. This also overwrites an entry
    // left by a destroyed object at the same address.
    running_[IndexKey(&target, property)] = tweens_.size();
    tweens_.push_back(std::move(tween));
}

// The share is already eased: halfway through the time of an OutQuart move from 0 to 640 it is
// 0.9375, which gives 600.
void TweenRunner::Apply(GameObject& object, const Tween& tween, float share) {
    Transform& t = object.GetTransform();
    switch (tween.kind) {
        case Kind::MoveWorld: t.SetPosition(glm::mix(tween.fromValue, tween.toValue, share)); break;
        case Kind::MoveLocal: t.SetLocalPosition(glm::mix(tween.fromValue, tween.toValue, share)); break;
        case Kind::Scale: t.SetLocalScale(glm::mix(tween.fromValue, tween.toValue, share)); break;
        case Kind::RotateWorld:
        case Kind::RotateLocal: {
            glm::quat turned;
            if (tween.eulerPath) {
                turned = EulerToQuat(glm::mix(tween.fromValue, tween.toValue, share));
            } else {
                // q and -q are the same rotation; pick the one that turns the short way.
                const glm::quat to =
                    glm::dot(tween.fromRotation, tween.toRotation) < 0.0f ? -tween.toRotation : tween.toRotation;
                turned = glm::slerp(tween.fromRotation, to, share);
            }
            if (tween.kind == Kind::RotateWorld)
                t.SetRotation(turned);
            else
                t.SetLocalRotation(turned);
            break;
        }
    }
}

// Sets the end value the same way a direct assignment would, so the result
// is bit for bit what the caller asked for.
void TweenRunner::Finish(GameObject& object, const Tween& tween) {
    Transform& t = object.GetTransform();
    switch (tween.kind) {
        case Kind::MoveWorld: t.SetPosition(tween.toValue); break;
        case Kind::MoveLocal: t.SetLocalPosition(tween.toValue); break;
        case Kind::Scale: t.SetLocalScale(tween.toValue); break;
        case Kind::RotateWorld: t.SetEulerAngles(tween.toValue); break;
        case Kind::RotateLocal: t.SetLocalEulerAngles(tween.toValue); break;
    }
}

void TweenRunner::Advance(float scaledDeltaSeconds) {
    // Negative and NaN deltas count as 0; running tweens then gain no time but still write their
    // current value.
    const float dt = scaledDeltaSeconds > 0.0f ? scaledDeltaSeconds : 0.0f;
    for (Tween& tween : tweens_) {
        if (tween.finished) continue;
        GameObject* object = tween.target.Get();
        if (!object || object->IsDestroyed()) {
            tween.finished = true;
            anyFinished_ = true;
            Forget(tween);
            continue;
        }
        tween.elapsed += dt;
        if (tween.elapsed + kEndSlackSeconds >= tween.duration) {
            tween.finished = true;
            anyFinished_ = true;
            Forget(tween);
            Finish(*object, tween);
        } else {
            Apply(*object, tween, ApplyEase(tween.ease, std::min(tween.elapsed / tween.duration, 1.0f)));
        }
    }
    // Done after the loop, since moving elements would upset the pass over them.
    Compact();
}

// Only marks the tweens; the next Advance removes them, so the positions held in running_ stay
// valid meanwhile.
void TweenRunner::Kill(GameObject& target) {
    for (Property property : {Property::Position, Property::Rotation, Property::Scale})
        if (Tween* tween = Running(target, property)) {
            tween->finished = true;
            anyFinished_ = true;
            Forget(*tween);
        }
}

// Counts one by one because the list may still hold finished tweens and those of destroyed objects
// until the next Advance.
std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& tween) {
        return !tween.finished && tween.target.Get() && !tween.target->IsDestroyed();
    }));
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    for (Property property : {Property::Position, Property::Rotation, Property::Scale})
        if (Running(target, property)) return true;
    return false;
}

// Keeps the order in which the tweens run and moves each survivor's index
// entry with it.
void TweenRunner::Compact() {
    if (!anyFinished_) return;
    anyFinished_ = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].finished) continue;
        if (kept != i) {
            tweens_[kept] = std::move(tweens_[i]);
            // With the middle of three tweens finished, the third moves from position 2 to 1 and
            // its entry must follow.
            running_[IndexKey(tweens_[kept].key, PropertyOf(tweens_[kept].kind))] = kept;
        }
        ++kept;
    }
    // Finished tweens left the index through Forget, so no entry points into the tail cut off
    // here.
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
}

}  // namespace platform
