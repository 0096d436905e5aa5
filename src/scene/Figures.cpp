/*
 * Builds pupils, teachers and props out of coloured primitive meshes, the figures on a tree of
 * empty joints. MakeFigure makes the root at the feet with its animator and collider, then hangs
 * the hips on it, the legs and torso on the hips, and the arms and head on the torso, with lengths
 * taken from the rig's proportions for the figure's height. MakeStudent turns a number into a
 * look, builds the figure, then finds its joints by name to add hidden clothes for the later
 * classes, which it lists in the figure's ClassLooks.
 */
#include "scene/Figures.h"

#include <array>

#include "platform/animation/Animator.h"
#include "platform/animation/FigureRig.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scene/ClassLooks.h"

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
// TeacherLook takes entries 0 and 1 of this list by index, and 3 and 4 of kHair, so reordering
// either changes the teachers as well as the pupils.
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

// A joint draws nothing itself. Its origin is the pivot, given in the parent's space, so turning
// it swings everything hung beneath it about that point.
GameObject& Joint(World& world, GameObject& parent, std::string_view name, glm::vec3 pivot) {
    GameObject& joint = world.CreateObject(std::string(name), &parent);
    joint.GetTransform().SetLocalPosition(pivot);
    return joint;
}

// The size goes to the renderer and the transform's scale is left alone, so anything hung under a
// part keeps its own measures instead of being stretched with it.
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

// Replaces the part's whole local rotation, so it suits a part not yet turned. Handing the same
// part back lets a call to Part be wrapped directly.
GameObject& Tilted(GameObject& part, float rollDegrees) {
    part.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rollDegrees});
    return part;
}

// A mouth of two short strokes meeting in the middle: low in the middle
// for a smile (`curve` 1), high for a frown (-1), level for a calm face (0).
void Mouth(World& world, GameObject& head, std::string_view name, glm::vec3 at, float curve) {
    // Each stroke is 0.04 long, and tilted by 24 degrees its half reaches about 0.018 sideways,
    // which is the offset used, so the inner ends meet at x = 0. For a smile those ends lie near y
    // = -0.002 and the outer ones near 0.014; a curve of -1 mirrors this. The strokes are not
    // scaled by the head's size, only the joint's place is.
    GameObject& mouth = Joint(world, head, name, at);
    for (float side : {-1.0f, 1.0f}) {
        GameObject& stroke = Part(world, mouth, "Lip", {side * 0.018f, 0.006f * curve, 0.0f}, {0.04f, 0.013f, 0.014f},
                                  kMouth, PrimitiveMesh::Box);
        Tilted(stroke, side * 24.0f * curve);
    }
}

// Each measure is a multiple of `hs`, so the hair grows with the head. The two shells are shared
// by the styles and sit a little behind the middle (-z), which leaves the face free.
void Hair(World& world, GameObject& head, const FigureLook& look, float hs) {
    const glm::vec4 c = look.hair;
    Part(world, head, "Hair", {0.0f, 0.78f * hs, -0.04f * hs}, {1.1f * hs, 0.6f * hs, 1.08f * hs}, c,
         PrimitiveMesh::Sphere);
    Part(world, head, "HairBack", {0.0f, 0.52f * hs, -0.13f * hs}, {1.04f * hs, 0.86f * hs, 0.86f * hs}, c,
         PrimitiveMesh::Sphere);
    // Styles only add to the shells above, so Short needs nothing more, and a style without a case
    // would look the same as Short.
    switch (look.hairStyle) {
        case HairStyle::Short: break;
        case HairStyle::Spiky:
            // The spikes fan outwards: the one at i = -1 stands to the -x side and rolls by +18
            // degrees, which leans its tip further to -x.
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
                // Gives -0.45, -0.15, 0.15 and 0.45 of the head size. The curls are 0.36 across
                // and 0.3 apart, so neighbours overlap and no gap shows.
                const float x = (static_cast<float>(i) - 1.5f) * 0.3f * hs;
                Part(world, head, "Curl", {x, 0.98f * hs, 0.05f * hs}, glm::vec3(0.36f * hs), c, PrimitiveMesh::Sphere);
            }
            break;
    }
}

void Face(World& world, GameObject& head, const FigureLook& look, float hs) {
    // The skull is centred half a head above the joint, which puts the pivot at the chin end, so
    // the head nods from the neck and not about its own middle.
    Part(world, head, "Skull", {0.0f, 0.5f * hs, 0.0f}, {hs, 1.04f * hs, 0.96f * hs}, look.skin, PrimitiveMesh::Sphere);
    for (float side : {-1.0f, 1.0f}) {
        Part(world, head, "Eye", {side * 0.19f * hs, 0.5f * hs, 0.44f * hs}, {0.1f * hs, 0.14f * hs, 0.08f * hs}, kEyes,
             PrimitiveMesh::Sphere);
        // The minus sign lowers the outer end of each brow on both sides, for an open, friendly
        // look.
        Tilted(Part(world, head, "Brow", {side * 0.2f * hs, 0.67f * hs, 0.45f * hs}, {0.24f * hs, 0.05f * hs, 0.06f * hs},
                    Shade(look.hair, 0.8f), PrimitiveMesh::Box),
               side * -8.0f);
    }
    Part(world, head, "Nose", {0.0f, 0.38f * hs, 0.48f * hs}, glm::vec3(0.12f * hs), Shade(look.skin, 0.93f),
         PrimitiveMesh::Sphere);
    // On the skin of the face, so from the side it stays on the front of the
    // head rather than standing out past the cheek.
    Mouth(world, head, rig::kSmile, {0.0f, 0.24f * hs, 0.405f * hs}, 1.0f);
    // The mouths share nearly the same spot, each complete under a joint of its own with a name
    // from the rig, so one expression can be shown by switching whole joints. This builder leaves
    // them all on.
    Mouth(world, head, rig::kFrown, {0.0f, 0.22f * hs, 0.41f * hs}, -1.0f);
    Mouth(world, head, rig::kFlatMouth, {0.0f, 0.23f * hs, 0.408f * hs}, 0.0f);
    GameObject& gasp = Joint(world, head, rig::kGasp, {0.0f, 0.22f * hs, 0.39f * hs});
    Part(world, gasp, "Open", {0.0f, 0.0f, 0.0f}, {0.12f * hs, 0.15f * hs, 0.06f * hs}, kMouth, PrimitiveMesh::Sphere);
    // The beard follows the outfit and has no setting of its own: ShirtAndTie also brings the long
    // sleeves and the tie.
    if (look.outfit == Outfit::ShirtAndTie)
        Part(world, head, "Beard", {0.0f, 0.16f * hs, 0.3f * hs}, {0.8f * hs, 0.34f * hs, 0.5f * hs}, look.hair,
             PrimitiveMesh::Sphere);
    Hair(world, head, look, hs);
}

void Arm(World& world, GameObject& torso, const FigureLook& look, const rig::Proportions& p, float side, float width) {
    // `side` is -1 for the left and 1 for the right, and gives both the sign of x and the joint's
    // name. The arm hangs down along -y, with each joint at the end of the piece before it, so a
    // longer upper arm carries the elbow and hand down with it.
    GameObject& arm = Joint(world, torso, side > 0 ? rig::kArmR : rig::kArmL, {side * width, p.shoulder, 0.0f});
    const bool longSleeves = look.outfit == Outfit::ShirtAndTie;
    // A round shoulder over the top of the sleeve, however the arm turns.
    Part(world, arm, "Shoulder", {0.0f, -0.02f, 0.0f}, glm::vec3(0.135f), look.shirt, PrimitiveMesh::Sphere);
    // The extra 0.02 of length and the shift of 0.01 leave the top at the shoulder pivot and run
    // the sleeve 0.02 past the elbow, so no gap opens there.
    Part(world, arm, "UpperArm", {0.0f, -p.upperArm * 0.5f - 0.01f, 0.0f}, {0.1f, p.upperArm + 0.02f, 0.1f}, look.shirt,
         PrimitiveMesh::Capsule);
    GameObject& elbow = Joint(world, arm, side > 0 ? rig::kElbowR : rig::kElbowL, {0.0f, -p.upperArm, 0.0f});
    const glm::vec4 forearm = longSleeves ? look.shirt : look.skin;
    // A round elbow joins the two halves of the arm however far it bends.
    Part(world, elbow, "Elbow", {0.0f, 0.0f, 0.0f}, glm::vec3(0.092f), forearm, PrimitiveMesh::Sphere);
    Part(world, elbow, "Forearm", {0.0f, -p.foreArm * 0.5f, 0.0f}, {0.085f, p.foreArm + 0.04f, 0.085f}, forearm,
         PrimitiveMesh::Capsule);
    // A mitten: a flat, rounded palm with the thumb on the forward side.
    Part(world, elbow, "Wrist", {0.0f, -p.foreArm, 0.0f}, glm::vec3(0.07f), look.skin, PrimitiveMesh::Sphere);
    Part(world, elbow, "Hand", {0.0f, -p.foreArm - 0.055f, 0.0f}, {0.062f, 0.13f, 0.085f}, look.skin,
         PrimitiveMesh::Capsule);
    GameObject& thumb = Part(world, elbow, "Thumb", {-side * 0.012f, -p.foreArm - 0.035f, 0.045f}, {0.032f, 0.075f, 0.032f},
                             look.skin, PrimitiveMesh::Capsule);
    // Swings the thumb's lower end forward (+z), away from the palm.
    thumb.GetTransform().SetLocalEulerAngles({-35.0f, 0.0f, 0.0f});
}

void Leg(World& world, GameObject& hips, const FigureLook& look, const rig::Proportions& p, float side) {
    // Built as the arm is, with the knee at the end of the thigh and the shin and shoe under the
    // knee. With a dress the leg is bare, except for the ball at the hip, which keeps the colour
    // of the skirt over it.
    GameObject& leg = Joint(world, hips, side > 0 ? rig::kLegR : rig::kLegL, {side * 0.085f, 0.0f, 0.0f});
    const bool dress = look.outfit == Outfit::Dress;
    Part(world, leg, "Thigh", {0.0f, -p.thigh * 0.5f, 0.0f}, {0.13f, p.thigh + 0.06f, 0.13f},
         dress ? look.skin : look.trousers, PrimitiveMesh::Capsule);
    // The top of the leg rounds into the hips, the knee into the shin.
    Part(world, leg, "HipJoint", {0.0f, -0.01f, 0.0f}, glm::vec3(0.14f), look.trousers,
         PrimitiveMesh::Sphere);
    GameObject& knee = Joint(world, leg, side > 0 ? rig::kKneeR : rig::kKneeL, {0.0f, -p.thigh, 0.0f});
    Part(world, knee, "Knee", {0.0f, 0.0f, 0.0f}, glm::vec3(0.125f), dress ? look.skin : look.trousers,
         PrimitiveMesh::Sphere);
    Part(world, knee, "Shin", {0.0f, -p.shin * 0.5f, 0.0f}, {0.115f, p.shin, 0.115f}, dress ? look.skin : look.trousers,
         PrimitiveMesh::Capsule);
    // Set forward of the shin: the sole runs from 0.065 behind the leg's line to 0.145 before it,
    // so the toes point to +z, the way the face looks.
    Part(world, knee, "Shoe", {0.0f, -p.shin + 0.03f, 0.04f}, {0.11f, 0.07f, 0.21f}, look.shoes, PrimitiveMesh::Box);
}
}  // namespace

// The same number gives the same look each time, and a negative one counts as its positive. Number
// 4 gets shirt 4, trousers 29 % 4 = 1, skin 13 % 4 = 1, hair 14 % 5 = 4, a height of 1.40 and
// style 21 % 6 = 3, the ponytail. The multipliers share no factor with the list lengths, so each
// list is used in full, and the whole combination repeats only after 60 numbers. A list of another
// length needs its multiplier checked again.
FigureLook StudentLook(int number) {
    const std::size_t n = static_cast<std::size_t>(number < 0 ? -number : number);
    // The values fill the struct in the order shirt, trousers, skin, hair, height; the outfit and
    // shoes stay at the struct's own defaults.
    FigureLook look{kShirts[n % kShirts.size()], kTrousers[(n * 7 + 1) % kTrousers.size()],
                    kSkins[(n * 3 + 1) % kSkins.size()], kHair[(n * 3 + 2) % kHair.size()],
                    1.35f + 0.05f * static_cast<float>(n % 3)};
    look.hairStyle = kStyles[(n * 5 + 1) % kStyles.size()];
    return look;
}

FigureLook TeacherLook(bool male) {
    // The dress gives shirt and trousers the same colour on purpose of its build: the skirt is
    // drawn in the trousers' colour, so the two must match to read as one garment.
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
    // Raised by 0.002 so its top does not lie in the same plane as the outer disc's. Where both
    // cover the floor, 0.16 over 0.16 blends to 1 - 0.84 * 0.84, about 0.29.
    Part(world, shadow, "Core", {0.0f, 0.002f, 0.0f}, {size.x * 0.62f, 0.004f, size.y * 0.62f}, kShadowColor,
         PrimitiveMesh::Cylinder);
    return shadow;
}

namespace {
// The drawn body: the shadow and the hips, with everything beneath them.
void AddFigureBody(World& world, GameObject& figure, const FigureLook& look) {
    const rig::Proportions p = rig::ProportionsOf(look.height);
    // Half the width of the body. A pupil's chest comes to 2 * 0.17 + 0.02 = 0.36 and an adult's
    // to 0.42, and the arms hang 0.04 further out than this. Clothes repeats the 0.17, so the two
    // have to change together.
    const float width = look.outfit == Outfit::Student ? 0.17f : 0.2f;
    MakeShadow(world, figure, {0.0f, 0.012f, 0.02f}, {0.62f, 0.5f});
    GameObject& hips = Joint(world, figure, rig::kHips, {0.0f, p.hip, 0.0f});
    Leg(world, hips, look, p, -1.0f);
    Leg(world, hips, look, p, 1.0f);
    Part(world, hips, "Pelvis", {0.0f, 0.02f, 0.0f}, {2.0f * width - 0.04f, 0.16f, 0.2f}, look.trousers,
         PrimitiveMesh::Box);
    if (look.outfit == Outfit::Dress)
        Part(world, hips, "Skirt", {0.0f, -0.1f, 0.0f}, {0.42f, 0.36f, 0.3f}, look.trousers, PrimitiveMesh::Cylinder);

    // The chest, arms, neck and head hang from this joint, so bending it leaves the legs where
    // they are.
    GameObject& torso = Joint(world, hips, rig::kTorso, {0.0f, 0.03f, 0.0f});
    Part(world, torso, "Chest", {0.0f, p.shoulder * 0.5f, 0.0f}, {2.0f * width + 0.02f, p.shoulder + 0.1f, 0.22f},
         look.shirt, PrimitiveMesh::Capsule);
    if (look.outfit == Outfit::ShirtAndTie)
        Part(world, torso, "Tie", {0.0f, p.shoulder * 0.55f, 0.11f}, {0.06f, p.shoulder * 0.7f, 0.02f},
             {0.80f, 0.25f, 0.25f, 1}, PrimitiveMesh::Box);
    Arm(world, torso, look, p, -1.0f, width + 0.04f);
    Arm(world, torso, look, p, 1.0f, width + 0.04f);
    Part(world, torso, "Neck", {0.0f, p.shoulder + 0.03f, 0.0f}, {0.08f, 0.1f, 0.08f}, look.skin,
         PrimitiveMesh::Cylinder);
    GameObject& head = Joint(world, torso, rig::kHead, {0.0f, p.neck - 0.03f, 0.0f});
    Face(world, head, look, p.headSize * 1.25f);
}
}  // namespace

// The figure's origin is at its feet, so the heights in the body and collider are measured up from
// there. `placement` changes the collider and nothing else: the body is built upright either way.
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
        constexpr float kDeskTop = 0.6f;
        // The box is given by its middle and its height. If `top` came to 1.1, it would be centred
        // at 0.85 and 0.5 tall, reaching from the desk top at 0.6 to 1.1. The 0.12 forward shift
        // makes it run from z = -0.10 to 0.34, over the arms.
        const float top = h - rig::kSeatDrop + 0.02f;
        collider.center = {0.0f, (top + kDeskTop) * 0.5f, 0.12f};
        collider.size = {0.42f, top - kDeskTop, 0.44f};
    } else {
        collider.center = {0.0f, h * 0.5f, 0.0f};
        collider.size = {0.55f, h, 0.45f};
    }
    AddFigureBody(world, figure, look);
    return figure;
}

namespace {
constexpr std::array<glm::vec4, 3> kUniforms = {{{0.20f, 0.26f, 0.45f, 1}, {0.50f, 0.18f, 0.22f, 1}, {0.18f, 0.38f, 0.28f, 1}}};
constexpr std::array<glm::vec4, 4> kHoodies = {{{0.55f, 0.57f, 0.60f, 1}, {0.36f, 0.45f, 0.62f, 1},
                                                {0.62f, 0.42f, 0.50f, 1}, {0.42f, 0.52f, 0.40f, 1}}};
constexpr std::array<glm::vec4, 3> kJackets = {{{0.45f, 0.36f, 0.28f, 1}, {0.28f, 0.29f, 0.33f, 1}, {0.25f, 0.30f, 0.42f, 1}}};

// Wraps round the list, whatever its length, and takes a negative number as its positive. Number 5
// gets entry 2 of the three uniforms, while number + 1 gives entry 0, which is how a second
// garment gets a different colour from the same list.
template <std::size_t N>
glm::vec4 Pick(const std::array<glm::vec4, N>& colours, int number) {
    return colours[static_cast<std::size_t>(number < 0 ? -number : number) % N];
}

// What a student of `classIndex` (1..3) wears over the figure's shirt, and
// on the face, each shown with the class.
void Clothes(World& world, GameObject& torso, GameObject& head, const FigureLook& look, int number, int classIndex,
             ClassLooks& looks) {
    const rig::Proportions p = rig::ProportionsOf(look.height);
    // Has to be the same 1.25 that AddFigureBody passes to Face, or the glasses would no longer
    // fit the eyes.
    const float hs = p.headSize * 1.25f;
    const float chestWidth = 2.0f * 0.17f + 0.02f;
    GameObject& clothes = world.CreateObject("Clothes_" + std::to_string(classIndex), &torso);
    clothes.SetActive(false);
    // Looks and LookClass are read side by side, entry i of one belonging to entry i of the other,
    // so each push to one needs a push to the other.
    looks.Looks.push_back(clothes);
    looks.LookClass.push_back(classIndex);
    const glm::vec3 chest{0.0f, p.shoulder * 0.5f, 0.0f};
    // A shell just larger than the pupil's chest: 0.395 wide against 0.36 and 0.255 deep against
    // 0.22, so the shirt does not poke through at the front or sides.
    const glm::vec3 over{chestWidth + 0.035f, p.shoulder + 0.06f, 0.255f};
    if (classIndex == 1) {
        Part(world, clothes, "Jumper", chest - glm::vec3(0.0f, 0.01f, 0.0f), over, Pick(kUniforms, number),
             PrimitiveMesh::Capsule);
        Part(world, clothes, "Collar", {0.0f, p.shoulder + 0.0f, 0.1f}, {0.16f, 0.05f, 0.05f}, {0.97f, 0.97f, 0.95f, 1},
             PrimitiveMesh::Box);
        Part(world, clothes, "Tie", {0.0f, p.shoulder * 0.62f, 0.13f}, {0.05f, p.shoulder * 0.62f, 0.02f},
             {0.85f, 0.70f, 0.25f, 1}, PrimitiveMesh::Box);
    } else if (classIndex == 2) {
        const glm::vec4 hoodie = Pick(kHoodies, number);
        Part(world, clothes, "Hoodie", chest, over, hoodie, PrimitiveMesh::Capsule);
        Part(world, clothes, "Hood", {0.0f, p.shoulder + 0.02f, -0.1f}, {0.26f, 0.12f, 0.14f}, Shade(hoodie, 0.9f),
             PrimitiveMesh::Sphere);
        Part(world, clothes, "Pocket", {0.0f, p.shoulder * 0.25f, 0.125f}, {0.2f, 0.08f, 0.02f}, Shade(hoodie, 0.85f),
             PrimitiveMesh::Box);
        // The pack reaches from z = -0.23 to -0.11 and the hoodie's back is at -0.1275, so it
        // sinks in slightly and does not float behind the pupil.
        Part(world, clothes, "Backpack", {0.0f, p.shoulder * 0.5f, -0.17f}, {0.26f, p.shoulder * 0.7f, 0.12f},
             Pick(kUniforms, number + 1), PrimitiveMesh::Box);
    } else {
        Part(world, clothes, "Jacket", chest, over, Pick(kJackets, number), PrimitiveMesh::Capsule);
        // The strip's face is at 0.129, barely ahead of the jacket's front at 0.1275. A deeper
        // jacket would swallow it unless this moves too.
        Part(world, clothes, "ShirtFront", {0.0f, p.shoulder * 0.62f, 0.124f}, {0.1f, p.shoulder * 0.7f, 0.01f}, look.shirt,
             PrimitiveMesh::Box);
        Part(world, clothes, "Scarf", {0.0f, p.shoulder + 0.02f, 0.0f}, {0.2f, 0.07f, 0.2f}, Pick(kHoodies, number + 2),
             PrimitiveMesh::Cylinder);
        // Pupils 1, 3 and 5 get glasses and 2, 4 and 6 do not.
        if (number % 2 == 1) {
            // Glasses, on the face: they turn with the head.
            GameObject& glasses = world.CreateObject("Glasses", &head);
            Part(world, glasses, "Bridge", {0.0f, 0.565f * hs, 0.47f * hs}, {0.5f * hs, 0.03f * hs, 0.03f * hs},
                 {0.15f, 0.13f, 0.14f, 1}, PrimitiveMesh::Box);
            // Pale lenses under a dark brow line, so the eyes still show through.
            for (float side : {-1.0f, 1.0f})
                Part(world, glasses, "Lens", {side * 0.19f * hs, 0.49f * hs, 0.455f * hs}, {0.2f * hs, 0.14f * hs, 0.02f * hs},
                     {0.80f, 0.90f, 0.98f, 1}, PrimitiveMesh::Box);
            glasses.SetActive(false);
            // The glasses hang from the head and not from `clothes`, so switching the clothes does
            // not reach them. They need an entry of their own under the same class.
            looks.Looks.push_back(glasses);
            looks.LookClass.push_back(classIndex);
        }
    }
}
}  // namespace

GameObject& MakeStudent(World& world, GameObject& parent, const std::string& name, glm::vec3 localFeet, float yawDegrees,
                        int number, Placement placement) {
    const FigureLook look = StudentLook(number);
    GameObject& figure = MakeFigure(world, parent, name, localFeet, yawDegrees, look, placement);
    // These literal names have to agree with the joint names AddFigureBody takes from the rig; the
    // results are used straight away, so a renamed joint breaks this step.
    GameObject& torso = *figure.FindChild("Hips/Torso");
    GameObject& head = *torso.FindChild("Head");
    auto& looks = figure.AddComponent<ClassLooks>();
    // Starts at 1 because class 0 has no extra clothes: its pupils show the plain shirt of the
    // look.
    for (int k = 1; k < ClassLooks::kClasses; ++k) Clothes(world, torso, head, look, number, k, looks);
    // The figure itself goes on the list of things that grow, as the classroom's desks and chairs
    // do on the level's own list.
    looks.Grown.push_back(figure);
    return figure;
}

// Gives other scene code the use of Part, which is private to this file. A prop is a mesh with no
// collider.
GameObject& MakeProp(World& world, GameObject& parent, const std::string& name, glm::vec3 localCentre, glm::vec3 size,
                     glm::vec4 color, PrimitiveMesh mesh) {
    return Part(world, parent, name, localCentre, size, color, mesh);
}

}  // namespace schoolday::scene
