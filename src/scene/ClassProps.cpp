/*
 * Models the four schools twice, as primitives standing in a street and as flat panels on a
 * picture card. In both forms the class index is clamped to a kind, which picks the colours and
 * the routine that places the parts. The 3D routines hang their parts on an object that
 * MakeClassBuilding has already placed, so they work in coordinates measured from its base. The
 * drawing routines go through Card, which turns fixed card units into panel positions. Both forms
 * take walls and roof from the same palette entry, so a colour changed there changes the pair.
 */
#include "scene/ClassProps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/camera/Camera.h"
#include "scene/Figures.h"
#include "scene/UiFactory.h"

namespace schoolday::scene {

using platform::PrimitiveMesh;

using platform::GameObject;
using platform::World;

namespace {

constexpr glm::vec4 kSky{0.62f, 0.80f, 0.95f, 1.0f};
constexpr glm::vec4 kGrass{0.52f, 0.76f, 0.42f, 1.0f};
constexpr glm::vec4 kPath{0.90f, 0.82f, 0.64f, 1.0f};
constexpr glm::vec4 kTrunk{0.50f, 0.34f, 0.22f, 1.0f};
constexpr glm::vec4 kLeaves{0.33f, 0.62f, 0.32f, 1.0f};
constexpr glm::vec4 kWindow{0.72f, 0.88f, 0.98f, 1.0f};
constexpr glm::vec4 kDoor{0.45f, 0.30f, 0.20f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kStone{0.88f, 0.85f, 0.78f, 1.0f};
constexpr glm::vec4 kCardFrame{0.98f, 0.95f, 0.86f, 1.0f};

struct Palette {
    glm::vec4 walls;
    glm::vec4 roof;
};
// Indexed by Kind's result, so the order is the class order and each value from 0 to 3 needs an
// entry.
constexpr Palette kPalettes[] = {{{0.99f, 0.86f, 0.45f, 1.0f}, {0.90f, 0.38f, 0.30f, 1.0f}},
                                 {{0.82f, 0.46f, 0.36f, 1.0f}, {0.45f, 0.48f, 0.55f, 1.0f}},
                                 {{0.93f, 0.90f, 0.82f, 1.0f}, {0.55f, 0.62f, 0.78f, 1.0f}},
                                 {{0.80f, 0.74f, 0.88f, 1.0f}, {0.35f, 0.66f, 0.62f, 1.0f}}};

// Out-of-range classes take the nearest end: -1 becomes 0 and 9 becomes 3. The upper limit has to
// agree with the last index of kPalettes and of the names in MakeClassBuilding, which are read
// with this result.
int Kind(int classIndex) { return std::clamp(classIndex, 0, 3); }

// ---- the 3D buildings -------------------------------------------------------
// Fronts face the camera, which looks along +z: a front face is at -depth/2.

void Tree(World& world, GameObject& parent, glm::vec3 base, float scale) {
    // At scale 1 the trunk reaches from 0 to 1 and the crown, 1.1 across and centred at 1.35,
    // starts at 0.8, so the two overlap and no gap shows. Heights and sizes are both multiplied by
    // the scale, which keeps the overlap at other sizes.
    MakeProp(world, parent, "Trunk", base + glm::vec3{0.0f, 0.5f * scale, 0.0f}, glm::vec3{0.2f, 1.0f, 0.2f} * scale,
             kTrunk, PrimitiveMesh::Cylinder);
    MakeProp(world, parent, "Crown", base + glm::vec3{0.0f, 1.35f * scale, 0.0f}, glm::vec3{1.1f} * scale, kLeaves,
             PrimitiveMesh::Sphere);
    // Raised by 0.02 because a shadow in the same plane as the ground would flicker through it.
    MakeShadow(world, parent, base + glm::vec3{0.0f, 0.02f, 0.0f}, glm::vec2(1.2f * scale));
}

// A pitched roof of two tilted slabs over a box `width` wide, `depth` deep.
void GableRoof(World& world, GameObject& parent, glm::vec3 eaves, float width, float depth, float pitchDegrees,
               glm::vec4 color, glm::vec4 gableColor) {
    // The extra 0.15 lets the roof overhang the walls on both sides. For the primary school, 3.6
    // wide at 32 degrees, half is 1.95, a slab is 1.95 / cos 32 = 2.30 long, and the ridge stands
    // 1.95 * tan 32 = 1.22 above the eaves. A slab is placed by its middle, so rise is half of
    // that, 0.61.
    const float half = width * 0.5f + 0.15f;
    const float pitch = glm::radians(pitchDegrees);
    const float slab = half / std::cos(pitch);
    const float rise = half * std::tan(pitch) * 0.5f;
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        GameObject& part = MakeProp(world, parent, "Roof", eaves + glm::vec3{s * half * 0.5f, rise, 0.0f},
                                    {slab, 0.15f, depth + 0.3f}, color, PrimitiveMesh::Box);
        // The sign follows the side, so both slabs drop outwards from the ridge.
        part.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -s * pitchDegrees});
    }
    // The gable ends, closed by a square turned on its corner whose upper
    // half is the triangle under the ridge (its lower half stands inside the
    // walls), squashed to the roof's pitch.
    GameObject& gable = world.CreateObject("Gable", &parent);
    gable.GetTransform().SetLocalPosition(eaves);
    // The squash sits on a parent object so that it acts after the child's 45 degree turn,
    // straight down the vertical. On the turned box itself it would shorten the box along its own
    // edges, and the corners would miss the top of the walls.
    gable.GetTransform().SetLocalScale({1.0f, std::tan(pitch), 1.0f});
    // A square with this side has a diagonal equal to the width: 3.6 gives a side of 2.55, whose
    // corners land 1.8 left and right of the middle. The top corner, also 1.8 away, is squashed by
    // tan 32 to 1.12, just under the slabs. Taking 0.04 off the depth keeps the end faces out of
    // the plane of walls that are `depth` deep.
    const float side = width * 0.5f * std::sqrt(2.0f);
    MakeProp(world, gable, "GableEnd", {0.0f, 0.0f, 0.0f}, {side, side, depth - 0.04f}, gableColor, PrimitiveMesh::Box)
        .GetTransform()
        .SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

void WindowRow(World& world, GameObject& parent, float y, float frontZ, float width, int count, glm::vec2 size) {
    for (int i = 0; i < count; ++i) {
        // Windows stand in the middle of equal cells, which leaves half a cell free at both ends.
        // Five windows over a width of 5 land at -2, -1, 0, 1 and 2.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f;
        MakeProp(world, parent, "Window", {t * width, y, frontZ - 0.03f}, {size.x, size.y, 0.08f}, kWindow, PrimitiveMesh::Box);
    }
}

void Columns(World& world, GameObject& parent, float frontZ, float width, int count, float height) {
    for (int i = 0; i < count; ++i) {
        // Unlike the windows, the first and last columns stand right at the ends: five over 4.2
        // land at -2.1, -1.05, 0, 1.05 and 2.1. A single column is put in the middle, since the
        // general formula would divide zero by zero.
        const float t = count == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f;
        // The 0.3 is the top of the steps that the college and the university have in front. The
        // height must then reach the beam: 0.3 + 2.6 = 2.9 at the college, where the beam is
        // centred at 3.05 and is 0.3 thick.
        MakeProp(world, parent, "Column", {t * width, 0.3f + height * 0.5f, frontZ}, {0.32f, height, 0.32f}, kWhite,
                 PrimitiveMesh::Cylinder);
    }
}

void PrimarySchool(World& world, GameObject& b, const Palette& p) {
    MakeProp(world, b, "Walls", {0.0f, 1.1f, 0.0f}, {3.6f, 2.2f, 2.6f}, p.walls, PrimitiveMesh::Box);
    // The eaves are at 2.2 because the walls, centred at 1.1, end there; a change to the wall
    // height has to be repeated here. The wall colour is passed for the gable so that the triangle
    // reads as part of the wall.
    GableRoof(world, b, {0.0f, 2.2f, 0.0f}, 3.6f, 2.6f, 32.0f, p.roof, p.walls);
    MakeProp(world, b, "Door", {0.0f, 0.6f, -1.33f}, {0.7f, 1.2f, 0.08f}, kDoor, PrimitiveMesh::Box);
    MakeProp(world, b, "Window", {-1.1f, 1.3f, -1.33f}, {0.8f, 0.7f, 0.08f}, kWindow, PrimitiveMesh::Box);
    MakeProp(world, b, "Window", {1.1f, 1.3f, -1.33f}, {0.8f, 0.7f, 0.08f}, kWindow, PrimitiveMesh::Box);
    MakeProp(world, b, "Bell", {0.0f, 3.55f, 0.0f}, {0.35f, 0.35f, 0.35f}, {0.98f, 0.80f, 0.30f, 1.0f}, PrimitiveMesh::Sphere);
    // A swing frame and a tree in the yard.
    MakeProp(world, b, "SwingBar", {-3.0f, 1.2f, -0.8f}, {1.4f, 0.1f, 0.1f}, {0.35f, 0.55f, 0.85f, 1.0f}, PrimitiveMesh::Box);
    MakeProp(world, b, "SwingLeg", {-3.65f, 0.6f, -0.8f}, {0.1f, 1.2f, 0.1f}, {0.35f, 0.55f, 0.85f, 1.0f}, PrimitiveMesh::Box);
    MakeProp(world, b, "SwingLeg", {-2.35f, 0.6f, -0.8f}, {0.1f, 1.2f, 0.1f}, {0.35f, 0.55f, 0.85f, 1.0f}, PrimitiveMesh::Box);
    MakeProp(world, b, "Seat", {-3.0f, 0.45f, -0.8f}, {0.45f, 0.08f, 0.3f}, {0.93f, 0.45f, 0.38f, 1.0f}, PrimitiveMesh::Box);
    // The seat hangs from the bar on two chains.
    for (float x : {-3.19f, -2.81f})
        MakeProp(world, b, "Chain", {x, 0.82f, -0.8f}, {0.025f, 0.72f, 0.025f}, {0.62f, 0.64f, 0.68f, 1.0f},
                 PrimitiveMesh::Cylinder);
    Tree(world, b, {2.7f, 0.0f, 0.3f}, 1.0f);
}

void HighSchool(World& world, GameObject& b, const Palette& p) {
    MakeProp(world, b, "Walls", {0.0f, 1.6f, 0.0f}, {5.2f, 3.2f, 3.0f}, p.walls, PrimitiveMesh::Box);
    MakeProp(world, b, "RoofRim", {0.0f, 3.28f, 0.0f}, {5.4f, 0.16f, 3.2f}, p.roof, PrimitiveMesh::Box);
    WindowRow(world, b, 2.4f, -1.5f, 5.0f, 5, {0.6f, 0.6f});
    // The ground floor's windows keep clear of the door between them.
    for (float x : {-1.95f, -1.05f, 1.05f, 1.95f})
        MakeProp(world, b, "Window", {x, 1.0f, -1.53f}, {0.6f, 0.6f, 0.08f}, kWindow, PrimitiveMesh::Box);
    MakeProp(world, b, "Door", {0.0f, 0.55f, -1.54f}, {0.9f, 1.1f, 0.08f}, kDoor, PrimitiveMesh::Box);
    MakeProp(world, b, "Tower", {0.0f, 3.9f, 0.3f}, {1.2f, 1.2f, 1.2f}, p.walls, PrimitiveMesh::Box);
    MakeProp(world, b, "TowerCap", {0.0f, 4.6f, 0.3f}, {1.4f, 0.2f, 1.4f}, p.roof, PrimitiveMesh::Box);
    // A cylinder's flat faces point up and down, so this thin one is tipped by 90 degrees to turn
    // its face to the front. The tower's front is at 0.3 - 0.6 = -0.3, and the disc, centred at
    // -0.32, is partly sunk into it.
    GameObject& clock = MakeProp(world, b, "Clock", {0.0f, 3.9f, -0.32f}, {0.8f, 0.06f, 0.8f}, kWhite, PrimitiveMesh::Cylinder);
    clock.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    MakeProp(world, b, "Flagpole", {2.4f, 4.0f, 0.8f}, {0.06f, 1.6f, 0.06f}, kStone, PrimitiveMesh::Cylinder);
    MakeProp(world, b, "Flag", {2.75f, 4.5f, 0.8f}, {0.6f, 0.4f, 0.04f}, {0.98f, 0.80f, 0.30f, 1.0f}, PrimitiveMesh::Box);
}

void College(World& world, GameObject& b, const Palette& p) {
    MakeProp(world, b, "Steps", {0.0f, 0.15f, -1.2f}, {5.0f, 0.3f, 1.2f}, kStone, PrimitiveMesh::Box);
    MakeProp(world, b, "Hall", {0.0f, 1.7f, 0.6f}, {4.8f, 3.4f, 2.6f}, p.walls, PrimitiveMesh::Box);
    Columns(world, b, -1.3f, 4.2f, 5, 2.6f);
    MakeProp(world, b, "Beam", {0.0f, 3.05f, -0.4f}, {4.9f, 0.3f, 2.2f}, kWhite, PrimitiveMesh::Box);
    GableRoof(world, b, {0.0f, 3.2f, -0.1f}, 4.7f, 1.2f, 18.0f, p.roof, kWhite);
    MakeProp(world, b, "Door", {0.0f, 1.1f, -0.72f}, {0.9f, 1.6f, 0.08f}, kDoor, PrimitiveMesh::Box);
    WindowRow(world, b, 1.6f, -0.72f, 3.4f, 4, {0.35f, 0.9f});
    // The wings are a shade darker than the hall. The multiplication would also lower alpha to
    // 0.95, so the added 0.05 brings it back to 1.
    MakeProp(world, b, "Wing", {-3.4f, 1.2f, 0.8f}, {2.0f, 2.4f, 2.2f}, p.walls * 0.95f + glm::vec4{0, 0, 0, 0.05f},
             PrimitiveMesh::Box);
    MakeProp(world, b, "Wing", {3.4f, 1.2f, 0.8f}, {2.0f, 2.4f, 2.2f}, p.walls * 0.95f + glm::vec4{0, 0, 0, 0.05f},
             PrimitiveMesh::Box);
    MakeProp(world, b, "WingRoof", {-3.4f, 2.45f, 0.8f}, {2.1f, 0.12f, 2.3f}, p.roof, PrimitiveMesh::Box);
    MakeProp(world, b, "WingRoof", {3.4f, 2.45f, 0.8f}, {2.1f, 0.12f, 2.3f}, p.roof, PrimitiveMesh::Box);
}

void University(World& world, GameObject& b, const Palette& p) {
    MakeProp(world, b, "Steps", {0.0f, 0.15f, -1.5f}, {3.6f, 0.3f, 1.0f}, kStone, PrimitiveMesh::Box);
    MakeProp(world, b, "Hall", {0.0f, 1.5f, 0.4f}, {6.4f, 3.0f, 2.8f}, p.walls, PrimitiveMesh::Box);
    // Eight windows are spaced 0.75 apart, but the four in the middle, at 0.375 and 1.125 either
    // side, end up inside the porch slab, which reaches 1.5 each way. Two remain in view on each
    // side of it.
    WindowRow(world, b, 1.9f, -1.0f, 6.0f, 8, {0.4f, 0.9f});
    MakeProp(world, b, "Porch", {0.0f, 1.4f, -1.0f}, {3.0f, 2.8f, 0.2f}, kWhite, PrimitiveMesh::Box);
    Columns(world, b, -1.35f, 2.6f, 4, 2.4f);
    MakeProp(world, b, "Beam", {0.0f, 2.85f, -1.2f}, {3.3f, 0.3f, 0.6f}, kWhite, PrimitiveMesh::Box);
    MakeProp(world, b, "RoofRim", {0.0f, 3.08f, 0.4f}, {6.6f, 0.16f, 3.0f}, kWhite, PrimitiveMesh::Box);
    MakeProp(world, b, "Drum", {0.0f, 3.55f, 0.5f}, {2.4f, 0.8f, 2.4f}, kWhite, PrimitiveMesh::Cylinder);
    // The sphere is centred on the top of the drum, 3.55 + 0.4 = 3.95, and is as wide as the drum,
    // so its lower half is hidden and the upper half reads as a dome.
    MakeProp(world, b, "Dome", {0.0f, 3.95f, 0.5f}, {2.4f, 2.2f, 2.4f}, p.roof, PrimitiveMesh::Sphere);
    MakeProp(world, b, "Spire", {0.0f, 5.25f, 0.5f}, {0.12f, 0.6f, 0.12f}, kStone, PrimitiveMesh::Cylinder);
    MakeProp(world, b, "Tip", {0.0f, 5.6f, 0.5f}, {0.25f, 0.25f, 0.25f}, {0.98f, 0.80f, 0.30f, 1.0f}, PrimitiveMesh::Sphere);
    Tree(world, b, {-4.0f, 0.0f, -0.2f}, 1.1f);
    Tree(world, b, {4.0f, 0.0f, -0.2f}, 1.1f);
}

// ---- the picture cards ------------------------------------------------------

// White shapes the cards tint: a gable (triangle pointing up) and a disc.
std::shared_ptr<const platform::Sprite> ShapeSprite(bool disc) {
    auto make = [](bool round) {
        constexpr int kSize = 64;
        auto texture = std::make_shared<platform::Texture>();
        texture->name = round ? "shape:disc" : "shape:gable";
        texture->width = texture->height = kSize;
        texture->rgba.assign(kSize * kSize * 4, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Sampled at the pixel's centre, which makes the shape symmetrical: the first
                // column is at 0.5 / 64 and the last at 63.5 / 64.
                const float fx = (static_cast<float>(x) + 0.5f) / kSize;
                const float fy = (static_cast<float>(y) + 0.5f) / kSize;
                float inside;
                if (round) {
                    const float r = std::hypot(fx - 0.5f, fy - 0.5f);
                    // The distance to the edge, counted in pixels and cut to 0..1, gives an edge
                    // softened over one pixel. In row 31 the leftmost pixel is 0.4922 from the
                    // centre, so (0.5 - 0.4922) * 64 is about 0.5 and its alpha is 126.
                    inside = std::clamp((0.5f - r) * kSize, 0.0f, 1.0f);
                } else {
                    // Widest on the first row, narrowing to the apex on the last.
                    const float halfWidth = 0.5f * (1.0f - fy);
                    inside = std::clamp((halfWidth - std::abs(fx - 0.5f)) * kSize, 0.0f, 1.0f);
                }
                std::uint8_t* px = &texture->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
                // The colour is white even where alpha is 0, so blending between neighbouring
                // pixels does not draw a dark fringe round the shape.
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<std::uint8_t>(255.0f * inside);
            }
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->texture = texture;
        sprite->name = texture->name;
        return std::shared_ptr<const platform::Sprite>(sprite);
    };
    // Both textures are made on the first call and then shared by the cards, whichever shape was
    // asked for first.
    static const std::shared_ptr<const platform::Sprite> gable = make(false);
    static const std::shared_ptr<const platform::Sprite> round = make(true);
    return disc ? round : gable;
}

// Draws in card units: 300 × 220 about the card's centre, scaled to its size.
class Card {
public:
    // Width and height get their own factor: a card of 150 × 110 has a scale of 0.5 both ways,
    // while one of other proportions stretches the drawing and turns discs into ovals. The world
    // and the card object are held by reference and must outlive this helper.
    Card(World& world, GameObject& card, glm::vec2 centre, glm::vec2 size)
        : world_(world), card_(card), centre_(centre), scale_(size / glm::vec2{300.0f, 220.0f}) {}

    GameObject& Rect(const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
        // The card's own centre is added although the panel hangs under the card, so positions are
        // given in the same terms as the card's own.
        return MakePanel(world_, card_, name, centre_ + at * scale_, size * scale_, color, false);
    }
    void Shape(const std::string& name, bool disc, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
        // Relies on MakePanel giving the panel an Image, whose sprite is replaced while its colour
        // stays as the tint.
        Rect(name, at, size, color).GetComponent<platform::Image>()->sprite = ShapeSprite(disc);
    }
    void Sun(glm::vec2 at, float size) { Shape("Sun", true, at, {size, size}, {0.99f, 0.82f, 0.30f, 1.0f}); }
    void Tree(glm::vec2 foot, float size) {
        Rect("Trunk", foot + glm::vec2{0.0f, size * 0.3f}, {size * 0.16f, size * 0.6f}, kTrunk);
        Shape("Crown", true, foot + glm::vec2{0.0f, size * 0.75f}, {size * 0.7f, size * 0.7f}, kLeaves);
    }
    void Cloud(glm::vec2 at, float size) {
        Shape("Cloud", true, at, {size, size * 0.6f}, kWhite);
        Shape("Cloud", true, at + glm::vec2{size * 0.35f, size * 0.12f}, {size * 0.6f, size * 0.5f}, kWhite);
    }
    void Windows(float y, float left, float right, int count, glm::vec2 size) {
        for (int i = 0; i < count; ++i) {
            // Cell centres again, here between two edges: four windows from -95 to 95 land at
            // -71.25, -23.75, 23.75 and 71.25.
            const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            Rect("Window", {left + (right - left) * t, y}, size, kWindow);
        }
    }
    void Columns(float bottom, float top, float left, float right, int count) {
        for (int i = 0; i < count; ++i) {
            // The count must be at least 2, since the spacing divides by count - 1.
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            Rect("Column", {left + (right - left) * t, (bottom + top) * 0.5f}, {10.0f, top - bottom}, kWhite);
        }
    }

private:
    World& world_;
    GameObject& card_;
    glm::vec2 centre_;
    glm::vec2 scale_;
};

void DrawPrimary(Card& c, const Palette& p) {
    c.Sun({-108.0f, 64.0f}, 40.0f);
    c.Tree({100.0f, -62.0f}, 80.0f);
    // The drawings are listed from back to front, as later panels cover earlier ones. The walls
    // end at -65 and the grass begins at -58, so the school stands a little way into the grass.
    c.Rect("Walls", {-5.0f, -30.0f}, {120.0f, 70.0f}, p.walls);
    c.Shape("Roof", false, {-5.0f, 25.0f}, {146.0f, 52.0f}, p.roof);
    c.Rect("Door", {-5.0f, -48.0f}, {24.0f, 36.0f}, kDoor);
    c.Rect("Window", {-42.0f, -24.0f}, {26.0f, 22.0f}, kWindow);
    c.Rect("Window", {32.0f, -24.0f}, {26.0f, 22.0f}, kWindow);
}

void DrawHighSchool(Card& c, const Palette& p) {
    c.Cloud({-105.0f, 68.0f}, 44.0f);
    c.Cloud({90.0f, 74.0f}, 36.0f);
    c.Rect("Tower", {0.0f, 40.0f}, {44.0f, 40.0f}, p.walls);
    c.Rect("TowerCap", {0.0f, 62.0f}, {52.0f, 8.0f}, p.roof);
    c.Shape("Clock", true, {0.0f, 40.0f}, {26.0f, 26.0f}, kWhite);
    c.Rect("Walls", {0.0f, -22.0f}, {200.0f, 90.0f}, p.walls);
    c.Rect("RoofRim", {0.0f, 24.0f}, {210.0f, 8.0f}, p.roof);
    c.Windows(0.0f, -95.0f, 95.0f, 6, {20.0f, 20.0f});
    c.Windows(-34.0f, -95.0f, 95.0f, 4, {20.0f, 20.0f});
    c.Rect("Door", {0.0f, -50.0f}, {28.0f, 34.0f}, kDoor);
}

void DrawCollege(Card& c, const Palette& p) {
    c.Sun({110.0f, 70.0f}, 30.0f);
    c.Tree({-116.0f, -62.0f}, 70.0f);
    c.Tree({116.0f, -62.0f}, 70.0f);
    c.Rect("Hall", {0.0f, -14.0f}, {170.0f, 94.0f}, p.walls);
    c.Shape("Pediment", false, {0.0f, 52.0f}, {184.0f, 40.0f}, p.roof);
    c.Rect("Beam", {0.0f, 28.0f}, {184.0f, 12.0f}, kWhite);
    c.Rect("Door", {0.0f, -44.0f}, {26.0f, 40.0f}, kDoor);
    // The column tops at 22 touch the underside of the beam, 28 - 6, and their feet at -62 reach
    // one unit into the steps.
    c.Columns(-62.0f, 22.0f, -75.0f, 75.0f, 5);
    c.Rect("Steps", {0.0f, -66.0f}, {190.0f, 10.0f}, kStone);
}

void DrawUniversity(Card& c, const Palette& p) {
    c.Cloud({-100.0f, 66.0f}, 40.0f);
    c.Tree({-128.0f, -64.0f}, 50.0f);
    c.Tree({128.0f, -64.0f}, 50.0f);
    c.Shape("Dome", true, {0.0f, 34.0f}, {92.0f, 92.0f}, p.roof);
    c.Rect("Spire", {0.0f, 86.0f}, {5.0f, 18.0f}, kStone);
    // Comes after the dome to cover its lower part, and before the hall, which in turn covers the
    // drum's foot.
    c.Rect("Drum", {0.0f, 10.0f}, {100.0f, 24.0f}, kWhite);
    c.Rect("Hall", {0.0f, -34.0f}, {230.0f, 66.0f}, p.walls);
    c.Windows(-26.0f, -110.0f, -45.0f, 3, {14.0f, 28.0f});
    c.Windows(-26.0f, 45.0f, 110.0f, 3, {14.0f, 28.0f});
    c.Rect("Porch", {0.0f, -34.0f}, {76.0f, 66.0f}, kWhite);
    c.Columns(-64.0f, -4.0f, -30.0f, 30.0f, 4);
    c.Rect("Door", {0.0f, -50.0f}, {18.0f, 28.0f}, kDoor);
}
}  // namespace

void BuildClassSelectionView(World& world, GameObject& parent) {
    const glm::vec3 o = kClassOnShowSpot;
    // Close enough that the building just browsed past stands behind it;
    // slightly to the left of the building, so the picture card on the left
    // of the screen leaves the building in the open.
    GameObject& cameraObject = world.CreateObject("ClassSelectionCamera", &parent);
    cameraObject.GetTransform().SetLocalPosition(o + glm::vec3{-2.8f, 3.3f, -8.0f});
    cameraObject.GetTransform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.fieldOfView = 68.0f;
    camera.clearColor = kSky;
    camera.depth = 2;

    // The street runs away from the camera: the buildings slide along it.
    MakeProp(world, parent, "Grass", o + glm::vec3{0.0f, -0.05f, 30.0f}, {90.0f, 0.1f, 110.0f}, kGrass, PrimitiveMesh::Box);
    MakeProp(world, parent, "Path", o + glm::vec3{0.0f, 0.005f, -6.0f}, {1.4f, 0.02f, 8.0f}, kPath, PrimitiveMesh::Box);
    MakeProp(world, parent, "Road", o + glm::vec3{-2.8f, 0.005f, 30.0f}, {3.0f, 0.02f, 110.0f},
             {0.62f, 0.62f, 0.66f, 1.0f}, PrimitiveMesh::Box);
    for (int i = 0; i < 6; ++i) {
        // The left row stands at -2, 9, 20 and so on up to 53, with the right row 5 further on, so
        // the trees do not pair up.
        const float z = -2.0f + 11.0f * static_cast<float>(i);
        Tree(world, parent, o + glm::vec3{-6.4f, 0.0f, z}, 1.2f);
        Tree(world, parent, o + glm::vec3{7.2f, 0.0f, z + 5.0f}, 1.3f);
    }
    for (int i = 0; i < 3; ++i) {
        // The three clouds come out at x = -22, 14 and -6, the middle one a unit higher than its
        // neighbours.
        const float x = i == 1 ? 14.0f : -22.0f + 8.0f * static_cast<float>(i);
        const glm::vec3 at = o + glm::vec3{x, 13.0f + static_cast<float>(i % 2), 30.0f};
        MakeProp(world, parent, "Cloud", at, {3.2f, 1.2f, 1.6f}, kWhite, PrimitiveMesh::Sphere);
        MakeProp(world, parent, "Cloud", at + glm::vec3{1.2f, 0.3f, 0.0f}, {2.0f, 1.4f, 1.4f}, kWhite, PrimitiveMesh::Sphere);
    }
}

GameObject& MakeClassBuilding(World& world, GameObject& parent, int classIndex, glm::vec3 localBase) {
    static constexpr const char* kNames[] = {"PrimarySchool", "HighSchool", "College", "University"};
    const int kind = Kind(classIndex);
    GameObject& building = world.CreateObject(kNames[kind], &parent);
    building.GetTransform().SetLocalPosition(localBase);
    const Palette& palette = kPalettes[kind];
    switch (kind) {
        case 0: PrimarySchool(world, building, palette); break;
        case 1: HighSchool(world, building, palette); break;
        case 2: College(world, building, palette); break;
        default: University(world, building, palette); break;
    }
    // The forecourt, so each building sits on its own patch of the street,
    // and the building's soft shadow on it.
    MakeProp(world, building, "Yard", {0.0f, 0.01f, -0.5f}, {8.0f, 0.02f, 5.0f}, kPath, PrimitiveMesh::Box);
    MakeShadow(world, building, {0.0f, 0.03f, -0.2f}, {7.0f, 4.0f});
    return building;
}

GameObject& MakeClassPicture(World& world, GameObject& screen, int classIndex, glm::vec2 centre, glm::vec2 size) {
    const int kind = Kind(classIndex);
    GameObject& card = MakePanel(world, screen, "ClassImageReference", centre, size, kCardFrame, false);
    Card c(world, card, centre, size);
    // Sky and grass come first to stay behind the school. Together they span -142 to 142 and -102
    // to 102, which leaves a frame of 8 units on all four sides of the 300 × 220 card.
    c.Rect("Sky", {0.0f, 6.0f}, {284.0f, 192.0f}, kSky);
    c.Rect("Grass", {0.0f, -80.0f}, {284.0f, 44.0f}, kGrass);
    const Palette& palette = kPalettes[kind];
    switch (kind) {
        case 0: DrawPrimary(c, palette); break;
        case 1: DrawHighSchool(c, palette); break;
        case 2: DrawCollege(c, palette); break;
        default: DrawUniversity(c, palette); break;
    }
    return card;
}

}  // namespace schoolday::scene
