// Camera: a view into the world from its object's transform. It looks along
// the object's forward (+z) with +y up and +x to the right; scale is ignored.
//
//     Camera* camera = Camera::Main(world);
//     Ray ray = camera->ScreenPointToRay(tap, ui.ScreenSize());
//     glm::vec3 mark = camera->WorldToScreenPoint(head, ui.ScreenSize());
//
// Screen points are pixels, origin bottom-left, y up. fieldOfView is the
// vertical angle; the horizontal one follows from the screen's aspect.
//
// For a renderer: ViewMatrix() maps world space to OpenGL eye space (looking
// down -z), flipping our +z forward, and ProjectionMatrix() is the usual
// OpenGL perspective (clip z in -w..w). Together they put a point on the
// same pixel as WorldToScreenPoint: world +x of the view lands right, +y up.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Ray.h"

namespace platform {

class World;

class Camera : public ComponentOf<Camera> {
public:
    static constexpr std::string_view kTypeName = "Camera";

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.0f;
    // The main camera is the one of highest depth.
    int depth = 0;
    glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // Among cameras enabled and active in the hierarchy: the highest depth,
    // ties going to the later one in scene order (depth first through the
    // roots). Null when there is none.
    static Camera* Main(World& world);

    // From the camera position through the pixel; the direction is unit.
    Ray ScreenPointToRay(glm::vec2 screenPixels, glm::vec2 screenSize) const;
    // x, y in pixels; z is the distance in front of the camera along its
    // forward, negative behind it (x, y are then mirrored and meaningless).
    glm::vec3 WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered_ = false;
};

}  // namespace platform
