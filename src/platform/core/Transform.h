// Transform: where an object is. Local values are relative to the parent
// object; world values are computed through the parent chain. Rotations are
// quaternions, with Euler degrees in and out (conventions in Math.h).
//
// An object with a parent keeps its world matrix, rotation and scale once
// worked out, until it or an ancestor moves or it changes parent: a change
// marks the subtree below it stale (stopping where it is stale already), so
// a figure's hands ask their chain once, not at every call.
#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace platform {

class GameObject;

// Where an object is in the world, all in one answer.
struct WorldPlacement {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Moved();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        Moved();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Moved();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& worldDegrees);
    glm::vec3 LossyScale() const;
    // Position, Rotation and LossyScale together, for a pass that places
    // many objects and would otherwise walk to the parent three times.
    WorldPlacement World() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;

    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

private:
    friend class GameObject;
    friend class World;

    // What an object with a parent keeps of its world placement. Made the
    // first time it is asked for, so objects without a parent carry none.
    struct WorldCache {
        glm::mat4 localToWorld{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };

    const Transform* ParentTransform() const;
    // This object's placement changed, or its parent did: the world values
    // of the subtree below are stale.
    void Moved();
    // The world values, worked out again if stale; only for an object with a parent.
    const WorldCache& Cached(const Transform& parent) const;
    void MarkFresh() const {
        if (stale_) stale_ = false;
    }

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable std::unique_ptr<WorldCache> cache_;
    mutable bool stale_ = true;
};

}  // namespace platform
