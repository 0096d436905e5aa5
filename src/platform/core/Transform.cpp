#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

const Transform* Transform::ParentTransform() const {
    return owner_->Parent() ? &owner_->Parent()->GetTransform() : nullptr;
}

void Transform::Moved() {
    // Below a stale object everything is stale already: it was made fresh
    // only after its parent was.
    if (stale_) return;
    stale_ = true;
    for (GameObject* child : owner_->children_) child->transform_.Moved();
}

const Transform::WorldCache& Transform::Cached(const Transform& parent) const {
    if (!cache_) cache_ = std::make_unique<WorldCache>();
    if (stale_) {
        cache_->localToWorld = parent.LocalToWorld() * LocalMatrix();
        cache_->rotation = glm::normalize(parent.Rotation() * localRotation_);
        cache_->scale = parent.LossyScale() * localScale_;
        stale_ = false;
    }
    return *cache_;
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    Moved();
}

// A point is scaled first, then turned, then moved. With scale 2, a y angle of 90 and position (1,
// 0, 0), the point (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

// A root's world values are its local ones; it marks itself fresh when
// asked, so that a later move marks its children stale again. Only a stale
// one is written to: a frame asks every collider's object where it is, and
// writing to each of them would send a hundred thousand cache lines back
// to memory.
glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        MarkFresh();
        return LocalMatrix();
    }
    return Cached(*parent).localToWorld;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localPosition_;
    return glm::vec3(Cached(*parent).localToWorld[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.0f)) : world;
    Moved();
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        MarkFresh();
        return localRotation_;
    }
    return Cached(*parent).rotation;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
    Moved();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& worldDegrees) { SetRotation(EulerToQuat(worldDegrees)); }

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        MarkFresh();
        return localScale_;
    }
    return Cached(*parent).scale;
}

WorldPlacement Transform::World() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        MarkFresh();
        return {localPosition_, localRotation_, localScale_};
    }
    const WorldCache& cache = Cached(*parent);
    return {glm::vec3(cache.localToWorld[3]), cache.rotation, cache.scale};
}

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }

}  // namespace platform
