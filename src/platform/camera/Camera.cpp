/*
 * Picks the camera a world is seen through and converts between screen and world for it. OnEnable
 * and OnDisable keep a registry shared by all worlds, and Main chooses from it by depth, then by
 * scene order. The conversions and the view matrix use the object's position and rotation but not
 * its scale, with +z forward. The field of view is vertical and in degrees, so ScreenPointToRay
 * and WorldToScreenPoint agree with ProjectionMatrix when its aspect is the same screen's width /
 * height.
 */
#include "platform/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/ui/UiFields.h"

namespace platform {

namespace {
// Cameras switched on, of every world: Main runs each frame and must not
// walk (or copy) the whole scene. Never freed, so teardown at exit finds it.
std::vector<Camera*>& Registry() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Keeps a point in the camera's plane from dividing by zero.
constexpr float kMinDepth = 1e-6f;

// A screen of zero width or height counts as one pixel, which keeps the divisions by size defined.
glm::vec2 SafeSize(glm::vec2 size) { return glm::max(size, glm::vec2(1.0f)); }

int DepthOf(const GameObject* o) {
    int depth = 0;
    for (; o->Parent(); o = o->Parent()) ++depth;
    return depth;
}

std::size_t IndexIn(const std::vector<GameObject*>& list, const GameObject* o) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), o) - list.begin());
}

std::size_t ComponentIndex(const GameObject& o, const Component* c) {
    const auto& list = o.Components();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) return i;
    return list.size();
}

// Depth-first scene order: parents before children, siblings and roots in order.
bool ComesBefore(const Camera& a, const Camera& b) {
    const GameObject* x = &a.GetGameObject();
    const GameObject* y = &b.GetGameObject();
    if (x == y) return ComponentIndex(*x, &a) < ComponentIndex(*x, &b);
    const int depthX = DepthOf(x);
    const int depthY = DepthOf(y);
    // Lifts the deeper object to the other's level, so both can then climb in step. For A/B/C and
    // A/D, C is lifted to B; B and D share the parent A, and their order among its children
    // decides.
    for (int d = depthX; d > depthY; --d) x = x->Parent();
    for (int d = depthY; d > depthX; --d) y = y->Parent();
    if (x == y) return depthX < depthY;  // one sits beneath the other
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    if (const GameObject* parent = x->Parent()) return IndexIn(parent->Children(), x) < IndexIn(parent->Children(), y);
    // Reached when both are roots. Comparing them in one list needs both cameras to be in the same
    // world, which Main sees to.
    const std::vector<GameObject*> roots = x->GetWorld().Roots();
    return IndexIn(roots, x) < IndexIn(roots, y);
}
}  // namespace

// registered_ is not copied: the registry holds addresses, and the copy's own is entered only by
// its OnEnable.
Camera::Camera(const Camera& other)
    : ComponentOf<Camera>(other), fieldOfView(other.fieldOfView), nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane), depth(other.depth), clearColor(other.clearColor) {}

Camera::~Camera() {
    // Covers a camera destroyed while still switched on, whose stale pointer Main would otherwise
    // follow.
    if (registered_) std::erase(Registry(), this);
}

void Camera::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Registry().push_back(this);
}

void Camera::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    std::erase(Registry(), this);
}

Camera* Camera::Main(World& world) {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (&c->GetWorld() != &world) continue;
        // The greater depth wins, and on a tie the camera later in scene order, so the order in
        // which cameras were switched on does not matter.
        if (!best || c->depth > best->depth || (c->depth == best->depth && ComesBefore(*best, *c))) best = c;
    }
    return best;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels, glm::vec2 screenSize) const {
    const glm::vec2 size = SafeSize(screenSize);
    // Maps pixels to -1..1 with y counted upwards: on a screen 800 wide, x = 600 gives 600 / 800 *
    // 2 - 1 = 0.5.
    const glm::vec2 ndc = screenPixels / size * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // At distance 1 the view reaches tanHalf up and down, and that times width / height sideways.
    // At 90 degrees tanHalf is 1.
    const glm::vec3 local{ndc.x * tanHalf * size.x / size.y, ndc.y * tanHalf, 1.0f};
    const Transform& t = GetGameObject().GetTransform();
    return Ray{t.Position(), glm::normalize(t.Rotation() * local)};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const glm::vec2 size = SafeSize(screenSize);
    const Transform& t = GetGameObject().GetTransform();
    const glm::vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    // copysign keeps a point just behind the camera on its own side when the depth is clamped.
    const float z = std::abs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 ndc{local.x / (z * tanHalf * size.x / size.y), local.y / (z * tanHalf)};
    const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * size;
    // Returns the unclamped depth. A negative z means the point is behind the camera, where x and
    // y come out mirrored, so check z before using them.
    return {pixels.x, pixels.y, local.z};
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetGameObject().GetTransform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our camera space has +z forward; OpenGL eye space looks down -z.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The flip comes last, in camera space: a point 5 ahead goes from z = 5 to z = -5.
    return flipZ * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // nearClipPlane must be above 0; at 0 every point would get the same depth value.
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void Camera::Reflect(FieldVisitor& v) {
    Field(v, "fieldOfView", fieldOfView);
    Field(v, "nearClipPlane", nearClipPlane);
    Field(v, "farClipPlane", farClipPlane);
    Field(v, "depth", depth);
    ColorField(v, "clearColor", clearColor);
}

}  // namespace platform
