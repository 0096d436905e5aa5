/*
 * Builds people and props from coloured primitives. A figure is a tree of joints, empty objects
 * placed where a limb turns, with the drawn parts offset from them, so that turning a joint swings
 * whatever hangs below it. MakeFigure puts the animator and the collider on the root, then
 * AddFigureBody derives the proportions from the height and hangs legs and torso from the hips,
 * and arms and head from the torso. Joints take their names from the rig's constants, so a joint
 * renamed or moved in the tree here must still match what the rig expects. No state is kept
 * between calls; the same look gives the same body.
 */
#include "scene/Figures.h"

#include <array>

#include "platform/animation/Animator.h"
#include "platform/animation/FigureRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::PrimitiveMesh;
using platform::World;
namespace rig = platform::rig;

namespace {
constexpr std::array<glm::vec4, 6> kShirts = {{{0.93f, 0.45f, 0.38f, 1}, {0.35f, 0.62f, 0.86f, 1},
                                                {0.98f, 0.80f, 0.30f, 1}, {0.45f, 0.75f, 0.48f, 1},
                                                {0.70f, 0.50f, 0.85f, 1}, {0.95f, 0.60f, 0.75f, 1}}};
constexpr std::array<glm::vec4, 4> kTrousers = {{{0.25f, 0.28f, 0.42f, 1}, {0.30f, 0.34f, 0.30f, 1},
                                                 {0.42f, 0.30f, 0.24f, 1}, {0.22f, 0.22f, 0.26f, 1}}};
constexpr std::array<glm::vec4, 4> kSkins = {{{0.98f, 0.84f, 0.70f, 1}, {0.86f, 0.66f, 0.50f, 1},
                                              {0.63f, 0.45f, 0.32f, 1}, {0.45f, 0.31f, 0.22f, 1}}};
constexpr std::array<glm::vec4, 5> kHair = {{{0.20f, 0.14f, 0.10f, 1}, {0.55f, 0.35f, 0.18f, 1},
                                             {0.90f, 0.75f, 0.40f, 1}, {0.08f, 0.08f, 0.10f, 1},
                                             {0.72f, 0.32f, 0.16f, 1}}};
constexpr std::array<HairStyle, 6> kStyles = {HairStyle::Short, HairStyle::Bob,   HairStyle::Spiky,
                                              HairStyle::Ponytail, HairStyle::Curly, HairStyle::Buns};
constexpr glm::vec4 kEyes{0.12f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kMouth{0.62f, 0.22f, 0.24f, 1.0f};
constexpr glm::vec4 kShadowColor{0.10f, 0.08f, 0.12f, 0.16f};

// `pivot` is measured from the parent joint, not from the ground. The joint draws nothing itself,
// so its position can be chosen purely for where the limb should bend.
GameObject& Joint(World& world, GameObject& parent, std::string_view name, glm::vec3 pivot) {
    GameObject& joint = world.CreateObject(std::string(name), &parent);
    joint.GetTransform().SetLocalPosition(pivot);
    return joint;
}

// The size goes to the renderer and not to the transform's scale. A child of a part is therefore
// not stretched by it, which MakeShadow relies on when it gives the inner disc its full
// measurements.
GameObject& Part(World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 glm::vec4 color, PrimitiveMesh mesh) {
    GameObject& part = world.CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(centre);
    auto& renderer = part.AddComponent<platform::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.size = size;
    renderer.color = color;
    return part;
}

// Replaces the part's whole local rotation with a roll about z, so it suits parts not turned
// otherwise. A positive roll lifts the +x end. The part is returned so that the call can wrap the
// one that makes it.
GameObject& Tilted(GameObject& part, float rollDegrees) {
    part.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rollDegrees});
    return part;
}

// A mouth of two short strokes meeting in the middle: low in the middle
// for a smile (`curve` 1), high for a frown (-1).
void Mouth(World& world, GameObject& head, std::string_view name, glm::vec3 at, float curve) {
    GameObject& mouth = Joint(world, head, name, at);
    // Each stroke is 0.04 long and tilted by 24 degrees, so it reaches about 0.018 sideways from
    // its centre, and centres at 0.018 either side make the inner ends meet at x 0. For a smile
    // the right stroke rolls +24 and the left -24, lifting the outer corners; a curve of -1 flips
    // both tilts and the height offset.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& stroke = Part(world, mouth, "Lip", {side * 0.018f, 0.006f * curve, 0.0f}, {0.04f, 0.013f, 0.014f},
                                  kMouth, PrimitiveMesh::Box);
        Tilted(stroke, side * 24.0f * curve);
    }
}

// Measurements are multiples of `hs`, the head's size, so hair fits a head of another size
// unchanged. The two spheres here are common to the styles: a cap over the crown, and a back piece
// whose front stops at 0.30 of `hs`, behind the eyes at 0.44, so it cannot cover the face. The
// switch then adds what sets a style apart.
void Hair(World& world, GameObject& head, const FigureLook& look, float hs) {
    const glm::vec4 c = look.hair;
    Part(world, head, "Hair", {0.0f, 0.78f * hs, -0.04f * hs}, {1.1f * hs, 0.6f * hs, 1.08f * hs}, c,
         PrimitiveMesh::Sphere);
    Part(world, head, "HairBack", {0.0f, 0.52f * hs, -0.13f * hs}, {1.04f * hs, 0.86f * hs, 0.86f * hs}, c,
         PrimitiveMesh::Sphere);
    switch (look.hairStyle) {
        // The two spheres above already are the short style.
        case HairStyle::Short: break;
        case HairStyle::Spiky:
            // The spikes fan outwards: the one at +x rolls by -18 degrees, which leans its tip
            // further towards +x, the middle one stands straight and the one at -x mirrors the
            // first.
            for (int i = -1; i <= 1; ++i)
                Tilted(Part(world, head, "Spike", {0.16f * hs * static_cast<float>(i), 1.05f * hs, 0.0f},
                            {0.16f * hs, 0.3f * hs, 0.16f * hs}, c, PrimitiveMesh::Box),
                       -18.0f * static_cast<float>(i));
            break;
        case HairStyle::Bob:
            for (float side : {-1.0f, 1.0f})
                Part(world, head, "Lock", {side * 0.48f * hs, 0.42f * hs, -0.08f * hs}, {0.2f * hs, 0.62f * hs, 0.8f * hs},
                     c, PrimitiveMesh::Capsule);
            break;
        case HairStyle::Ponytail:
            Part(world, head, "Ponytail", {0.0f, 0.42f * hs, -0.58f * hs}, {0.26f * hs, 0.75f * hs, 0.26f * hs}, c,
                 PrimitiveMesh::Capsule);
            break;
        case HairStyle::Buns:
            for (float side : {-1.0f, 1.0f})
                Part(world, head, "Bun", {side * 0.42f * hs, 0.92f * hs, -0.1f * hs}, glm::vec3(0.34f * hs), c,
                     PrimitiveMesh::Sphere);
            break;
        case HairStyle::Curly:
            for (int i = 0; i < 4; ++i) {
                // Subtracting 1.5 centres four curls on the head, at -0.45, -0.15, 0.15 and 0.45
                // of `hs`. They are 0.3 apart but 0.36 across, so neighbours overlap into one
                // mass.
                const float x = (static_cast<float>(i) - 1.5f) * 0.3f * hs;
                Part(world, head, "Curl", {x, 0.98f * hs, 0.05f * hs}, glm::vec3(0.36f * hs), c, PrimitiveMesh::Sphere);
            }
            break;
    }
}

// The head joint is at the chin, so heights run from about 0 there to 1.02 of `hs` at the top of
// the skull. The face looks along +z, and its features sit near the skull's front at 0.48 so that
// they stand out of it.
void Face(World& world, GameObject& head, const FigureLook& look, float hs) {
    Part(world, head, "Skull", {0.0f, 0.5f * hs, 0.0f}, {hs, 1.04f * hs, 0.96f * hs}, look.skin, PrimitiveMesh::Sphere);
    for (float side : {-1.0f, 1.0f}) {
        Part(world, head, "Eye", {side * 0.19f * hs, 0.5f * hs, 0.44f * hs}, {0.1f * hs, 0.14f * hs, 0.08f * hs}, kEyes,
             PrimitiveMesh::Sphere);
        Tilted(Part(world, head, "Brow", {side * 0.2f * hs, 0.67f * hs, 0.45f * hs}, {0.24f * hs, 0.05f * hs, 0.06f * hs},
                    Shade(look.hair, 0.8f), PrimitiveMesh::Box),
               side * -8.0f);
    }
    Part(world, head, "Nose", {0.0f, 0.38f * hs, 0.48f * hs}, glm::vec3(0.12f * hs), Shade(look.skin, 0.93f),
         PrimitiveMesh::Sphere);
    // Both mouths are built in almost the same place and neither is hidden here; the rig's names
    // are what tells them apart when one is to be shown.
    Mouth(world, head, rig::kSmile, {0.0f, 0.24f * hs, 0.44f * hs}, 1.0f);
    Mouth(world, head, rig::kFrown, {0.0f, 0.22f * hs, 0.44f * hs}, -1.0f);
    // The beard follows from the outfit, not from a field of its own, so a look given a shirt and
    // tie gets a beard as well.
    if (look.outfit == Outfit::ShirtAndTie)
        Part(world, head, "Beard", {0.0f, 0.16f * hs, 0.3f * hs}, {0.8f * hs, 0.34f * hs, 0.5f * hs}, look.hair,
             PrimitiveMesh::Sphere);
    Hair(world, head, look, hs);
}

// `side` is 1 for the right arm, at +x, and -1 for the left; `width` is the distance from the
// middle of the torso to the shoulder joint.
void Arm(World& world, GameObject& torso, const FigureLook& look, const rig::Proportions& p, float side, float width) {
    GameObject& arm = Joint(world, torso, side > 0 ? rig::kArmR : rig::kArmL, {side * width, p.shoulder, 0.0f});
    const bool longSleeves = look.outfit == Outfit::ShirtAndTie;
    // A round shoulder over the top of the sleeve, however the arm turns.
    Part(world, arm, "Shoulder", {0.0f, -0.02f, 0.0f}, glm::vec3(0.135f), look.shirt, PrimitiveMesh::Sphere);
    Part(world, arm, "UpperArm", {0.0f, -p.upperArm * 0.5f - 0.01f, 0.0f}, {0.1f, p.upperArm + 0.02f, 0.1f}, look.shirt,
         PrimitiveMesh::Capsule);
    // The elbow is a child of the arm, so it follows when the shoulder turns. Sleeve and forearm
    // both run 0.02 past this point, which keeps the joint closed when the elbow bends.
    GameObject& elbow = Joint(world, arm, side > 0 ? rig::kElbowR : rig::kElbowL, {0.0f, -p.upperArm, 0.0f});
    Part(world, elbow, "Forearm", {0.0f, -p.foreArm * 0.5f, 0.0f}, {0.085f, p.foreArm + 0.04f, 0.085f},
         longSleeves ? look.shirt : look.skin, PrimitiveMesh::Capsule);
    Part(world, elbow, "Hand", {0.0f, -p.foreArm - 0.03f, 0.0f}, {0.085f, 0.1f, 0.07f}, look.skin, PrimitiveMesh::Sphere);
}

void Leg(World& world, GameObject& hips, const FigureLook& look, const rig::Proportions& p, float side) {
    GameObject& leg = Joint(world, hips, side > 0 ? rig::kLegR : rig::kLegL, {side * 0.085f, 0.0f, 0.0f});
    const bool dress = look.outfit == Outfit::Dress;
    Part(world, leg, "Thigh", {0.0f, -p.thigh * 0.5f, 0.0f}, {0.13f, p.thigh + 0.06f, 0.13f},
         dress ? look.skin : look.trousers, PrimitiveMesh::Capsule);
    GameObject& knee = Joint(world, leg, side > 0 ? rig::kKneeR : rig::kKneeL, {0.0f, -p.thigh, 0.0f});
    Part(world, knee, "Shin", {0.0f, -p.shin * 0.5f, 0.0f}, {0.115f, p.shin, 0.115f}, dress ? look.skin : look.trousers,
         PrimitiveMesh::Capsule);
    Part(world, knee, "Shoe", {0.0f, -p.shin + 0.03f, 0.04f}, {0.11f, 0.07f, 0.21f}, look.shoes, PrimitiveMesh::Box);
}
}  // namespace

// A number always gives the same look, and its sign is ignored. The multipliers share no factor
// with the palette sizes, so counting up visits the whole of a palette; the full combination
// repeats after 60 numbers. For 4: shirt 4, trousers 29 % 4 = 1, skin 13 % 4 = 1, hair 14 % 5 = 4,
// height 1.40 and style 21 % 6 = 3, the ponytail. Resizing a palette changes the looks of existing
// numbers.
FigureLook StudentLook(int number) {
    const std::size_t n = static_cast<std::size_t>(number < 0 ? -number : number);
    FigureLook look{kShirts[n % kShirts.size()], kTrousers[(n * 7 + 1) % kTrousers.size()],
                    kSkins[(n * 3 + 1) % kSkins.size()], kHair[(n * 3 + 2) % kHair.size()],
                    1.35f + 0.05f * static_cast<float>(n % 3)};
    look.hairStyle = kStyles[(n * 5 + 1) % kStyles.size()];
    return look;
}

FigureLook TeacherLook(bool male) {
    // The dress needs the same colour for shirt and trousers, because the chest is drawn in the
    // first and the pelvis and skirt in the second.
    FigureLook look = male ? FigureLook{{0.36f, 0.54f, 0.80f, 1}, {0.28f, 0.29f, 0.33f, 1}, kSkins[1], kHair[3], 1.82f}
                           : FigureLook{{0.93f, 0.42f, 0.40f, 1}, {0.93f, 0.42f, 0.40f, 1}, kSkins[0], kHair[4], 1.7f};
    look.hairStyle = male ? HairStyle::Short : HairStyle::Bob;
    look.outfit = male ? Outfit::ShirtAndTie : Outfit::Dress;
    look.shoes = male ? glm::vec4{0.16f, 0.12f, 0.10f, 1} : glm::vec4{0.55f, 0.16f, 0.22f, 1};
    return look;
}

GameObject& MakeShadow(World& world, GameObject& parent, glm::vec3 localCentre, glm::vec2 size) {
    // Two discs over each other: darker in the middle, fading at the rim.
    GameObject& shadow = Part(world, parent, std::string(rig::kShadow), localCentre, {size.x, 0.004f, size.y},
                              kShadowColor, PrimitiveMesh::Cylinder);
    // The core is raised by 0.002 so its top lies above the outer disc's and the two do not
    // flicker. Where they overlap, two layers of 0.16 let through 0.84 * 0.84, about 0.71, so the
    // middle darkens by 0.29 against 0.16 at the rim.
    Part(world, shadow, "Core", {0.0f, 0.002f, 0.0f}, {size.x * 0.62f, 0.004f, size.y * 0.62f}, kShadowColor,
         PrimitiveMesh::Cylinder);
    return shadow;
}

namespace {
// The drawn body: the shadow and the hips, with everything beneath them.
void AddFigureBody(World& world, GameObject& figure, const FigureLook& look) {
    const rig::Proportions p = rig::ProportionsOf(look.height);
    // Half the body's breadth, from which the rest follows: for a student the chest is 0.36 wide
    // and the arms hang at 0.21, just outside it; for a teacher 0.42 and 0.24.
    const float width = look.outfit == Outfit::Student ? 0.17f : 0.2f;
    MakeShadow(world, figure, {0.0f, 0.012f, 0.02f}, {0.62f, 0.5f});
    // Skirt and torso go beneath the hips rather than the figure, which keeps the root at its two
    // children and lets the whole body move with this joint.
    GameObject& hips = Joint(world, figure, rig::kHips, {0.0f, p.hip, 0.0f});
    Leg(world, hips, look, p, -1.0f);
    Leg(world, hips, look, p, 1.0f);
    Part(world, hips, "Pelvis", {0.0f, 0.02f, 0.0f}, {2.0f * width - 0.04f, 0.16f, 0.2f}, look.trousers,
         PrimitiveMesh::Box);
    if (look.outfit == Outfit::Dress)
        Part(world, hips, "Skirt", {0.0f, -0.1f, 0.0f}, {0.42f, 0.36f, 0.3f}, look.trousers, PrimitiveMesh::Cylinder);

    GameObject& torso = Joint(world, hips, rig::kTorso, {0.0f, 0.03f, 0.0f});
    Part(world, torso, "Chest", {0.0f, p.shoulder * 0.5f, 0.0f}, {2.0f * width + 0.02f, p.shoulder + 0.1f, 0.22f},
         look.shirt, PrimitiveMesh::Capsule);
    // The chest is 0.22 deep, so its front lies at 0.11; the tie is centred there and half its
    // thickness shows.
    if (look.outfit == Outfit::ShirtAndTie)
        Part(world, torso, "Tie", {0.0f, p.shoulder * 0.55f, 0.11f}, {0.06f, p.shoulder * 0.7f, 0.02f},
             {0.80f, 0.25f, 0.25f, 1}, PrimitiveMesh::Box);
    Arm(world, torso, look, p, -1.0f, width + 0.04f);
    Arm(world, torso, look, p, 1.0f, width + 0.04f);
    Part(world, torso, "Neck", {0.0f, p.shoulder + 0.03f, 0.0f}, {0.08f, 0.1f, 0.08f}, look.skin,
         PrimitiveMesh::Cylinder);
    // The joint sits 0.03 below the rig's neck height, which sinks the head onto the neck, and the
    // head is drawn a quarter larger than the rig's size for it.
    GameObject& head = Joint(world, torso, rig::kHead, {0.0f, p.neck - 0.03f, 0.0f});
    Face(world, head, look, p.headSize * 1.25f);
}
}  // namespace

GameObject& MakeFigure(World& world, GameObject& parent, const std::string& name, glm::vec3 localFeet, float yawDegrees,
                       const FigureLook& look, Placement placement) {
    GameObject& figure = world.CreateObject(name, &parent);
    figure.GetTransform().SetLocalPosition(localFeet);
    figure.GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    auto& animator = figure.AddComponent<platform::Animator>();
    animator.states = platform::Animator::StandardFigureStates();
    const float h = look.height;
    // The collider sits on the figure's own (tagged) object, so taps and the
    // cross-hair hit the figure itself. Seated, it covers what shows over
    // the desk: the body from the desk top to the top of the head, and the
    // arms on the desk.
    auto& collider = figure.AddComponent<platform::BoxCollider>();
    if (placement == Placement::Seated) {
        // Centre and size are worked out from the two ends, so the box runs exactly from the desk
        // top to `top`: a top of 1.2 gives centre 0.9 and height 0.6. The look must be tall enough
        // for `top` to exceed 0.6, or the height would not be positive. Forwards the box reaches
        // 0.34, over the arms.
        constexpr float kDeskTop = 0.6f;
        const float top = h - rig::kSeatDrop + 0.02f;
        collider.center = {0.0f, (top + kDeskTop) * 0.5f, 0.12f};
        collider.size = {0.42f, top - kDeskTop, 0.44f};
    } else {
        // The root is at the feet, so the box is lifted by half the height to stand on the ground.
        collider.center = {0.0f, h * 0.5f, 0.0f};
        collider.size = {0.55f, h, 0.45f};
    }
    AddFigureBody(world, figure, look);
    return figure;
}

// Makes Part available to the other scene builders. The position is the centre, so a prop standing
// on a surface needs half its height added: one 0.3 tall goes at 0.15.
GameObject& MakeProp(World& world, GameObject& parent, const std::string& name, glm::vec3 localCentre, glm::vec3 size,
                     glm::vec4 color, PrimitiveMesh mesh) {
    return Part(world, parent, name, localCentre, size, color, mesh);
}

}  // namespace schoolday::scene
