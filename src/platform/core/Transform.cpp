/*
 * Stores nothing but local values and works out world values by climbing the parents on each call,
 * so moving a parent needs no update of its children. World setters go the other way: they undo
 * the parent's present world transform and store what is left, so a parent placed later carries
 * the child along.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

namespace {
const Transform* ParentTransform(const GameObject* owner) {
    return owner->Parent() ? &owner->Parent()->GetTransform() : nullptr;
}
}  // namespace

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

// A point is scaled first, then turned, then moved. With scale 2, a y angle of 90 and position (1,
// 0, 0), the point (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? glm::vec3(parent->LocalToWorld() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

// Inverts the parent's full matrix, so no scale up the chain may be zero on an axis.
void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform(owner_);
    localPosition_ = parent ? glm::vec3(glm::inverse(parent->LocalToWorld()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? glm::normalize(parent->Rotation() * localRotation_) : localRotation_;
}

// World rotation is parent times local, so the parent's inverse must stand on the left.
void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform(owner_);
    localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& worldDegrees) { SetRotation(EulerToQuat(worldDegrees)); }

// Multiplies axis by axis and leaves rotations out, so it is approximate when a turned child sits
// under an unevenly scaled parent.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = ParentTransform(owner_);
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }

}  // namespace platform
