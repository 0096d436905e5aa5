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

TweenRunner::TweenRunner() { tweens_.reserve(256); }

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
    tween.toValue = eulerDegreesTo;
    tween.ease = ease;
    tween.duration = duration;
    Start(target, tween);
}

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

void TweenRunner::Start(GameObject& target, Tween tween) {
    const Property property = PropertyOf(tween.kind);
    for (Tween& running : tweens_)
        if (!running.finished && PropertyOf(running.kind) == property && running.target.Get() == &target)
            running.finished = true;
    if (!(tween.duration > 0.0f)) {
        Finish(target, tween);
        Compact();
        return;
    }
    tween.target = Ref<GameObject>(target);
    tweens_.push_back(std::move(tween));
    Compact();
}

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
    const float dt = scaledDeltaSeconds > 0.0f ? scaledDeltaSeconds : 0.0f;
    advancing_ = true;
    // Index and count taken once: anything started meanwhile waits a frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        if (tween.finished) continue;
        GameObject* object = tween.target.Get();
        if (!object || object->IsDestroyed()) {
            tween.finished = true;
            continue;
        }
        tween.elapsed += dt;
        if (tween.elapsed + kEndSlackSeconds >= tween.duration) {
            tween.finished = true;
            Finish(*object, tween);
        } else {
            Apply(*object, tween, ApplyEase(tween.ease, std::min(tween.elapsed / tween.duration, 1.0f)));
        }
    }
    advancing_ = false;
    Compact();
}

void TweenRunner::Kill(GameObject& target) {
    for (Tween& tween : tweens_)
        if (tween.target.Get() == &target) tween.finished = true;
    Compact();
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& tween) {
        return !tween.finished && tween.target.Get() && !tween.target->IsDestroyed();
    }));
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& tween) { return !tween.finished && tween.target.Get() == &target; });
}

void TweenRunner::Compact() {
    if (advancing_) return;
    std::erase_if(tweens_, [](const Tween& tween) { return tween.finished; });
}

}  // namespace platform
