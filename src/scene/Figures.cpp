#include "scene/Figures.h"

#include <array>

#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::PrimitiveMesh;

namespace {
constexpr std::array<glm::vec4, 6> kShirts = {{{0.93f, 0.45f, 0.38f, 1}, {0.35f, 0.62f, 0.86f, 1},
                                                {0.98f, 0.80f, 0.30f, 1}, {0.45f, 0.75f, 0.48f, 1},
                                                {0.70f, 0.50f, 0.85f, 1}, {0.95f, 0.60f, 0.75f, 1}}};
constexpr std::array<glm::vec4, 4> kSkins = {{{0.98f, 0.84f, 0.70f, 1}, {0.86f, 0.66f, 0.50f, 1},
                                              {0.63f, 0.45f, 0.32f, 1}, {0.45f, 0.31f, 0.22f, 1}}};
constexpr std::array<glm::vec4, 4> kHair = {{{0.20f, 0.14f, 0.10f, 1}, {0.55f, 0.35f, 0.18f, 1},
                                             {0.90f, 0.75f, 0.40f, 1}, {0.08f, 0.08f, 0.10f, 1}}};

GameObject& Part(platform::World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 glm::vec4 color, PrimitiveMesh mesh) {
    GameObject& part = world.CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(centre);
    auto& renderer = part.AddComponent<platform::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.size = size;
    renderer.color = color;
    return part;
}
}  // namespace

FigureLook StudentLook(int number) {
    const std::size_t n = static_cast<std::size_t>(number < 0 ? -number : number);
    return {kShirts[n % kShirts.size()], {0.25f, 0.28f, 0.42f, 1}, kSkins[(n * 3 + 1) % kSkins.size()],
            kHair[(n * 5 + 2) % kHair.size()], 1.35f + 0.05f * static_cast<float>(n % 3)};
}

FigureLook TeacherLook(bool male) {
    return male ? FigureLook{{0.30f, 0.42f, 0.60f, 1}, {0.22f, 0.22f, 0.25f, 1}, kSkins[1], kHair[3], 1.8f}
                : FigureLook{{0.75f, 0.30f, 0.40f, 1}, {0.25f, 0.25f, 0.35f, 1}, kSkins[0], kHair[1], 1.7f};
}

GameObject& MakeFigure(platform::World& world, GameObject& parent, const std::string& name, glm::vec3 localFeet,
                       float yawDegrees, const FigureLook& look) {
    GameObject& figure = world.CreateObject(name, &parent);
    figure.GetTransform().SetLocalPosition(localFeet);
    figure.GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    auto& animator = figure.AddComponent<platform::Animator>();
    animator.states = platform::Animator::StandardFigureStates();
    const float h = look.height;
    // The collider sits on the figure's own (tagged) object, so taps and the
    // cross-hair hit the figure itself.
    auto& collider = figure.AddComponent<platform::BoxCollider>();
    collider.center = {0.0f, h * 0.5f, 0.0f};
    collider.size = {0.55f, h, 0.45f};

    Part(world, figure, "Legs", {0.0f, h * 0.22f, 0.0f}, {0.32f, h * 0.44f, 0.24f}, look.trousers, PrimitiveMesh::Box);
    Part(world, figure, "Body", {0.0f, h * 0.6f, 0.0f}, {0.42f, h * 0.36f, 0.28f}, look.shirt, PrimitiveMesh::Capsule);
    Part(world, figure, "Head", {0.0f, h * 0.88f, 0.0f}, {0.26f, 0.26f, 0.26f}, look.skin, PrimitiveMesh::Sphere);
    Part(world, figure, "Hair", {0.0f, h * 0.93f, -0.02f}, {0.28f, 0.14f, 0.28f}, look.hair, PrimitiveMesh::Sphere);
    return figure;
}

GameObject& MakeProp(platform::World& world, GameObject& parent, const std::string& name, glm::vec3 localCentre,
                     glm::vec3 size, glm::vec4 color, int mesh) {
    return Part(world, parent, name, localCentre, size, color, static_cast<PrimitiveMesh>(mesh));
}

}  // namespace schoolday::scene
