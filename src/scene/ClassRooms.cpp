// Each class's own classroom: the walls, floor and ceiling in the class's
// colours and what makes the room its own. The primary room has a carpet
// corner and the pupils' drawings on the walls; the high school a world
// map, a periodic table and a lab bench; the college seminar room bookcases,
// curtains and a projection screen; the university a lecture hall whose
// seats climb in tiers to a far back wall. The windows, the door and the
// lamps are the same in every room and stay outside the looks.
#include "scene/ClassLooks.h"
#include "scene/Figures.h"
#include "scene/Furniture.h"
#include "scene/LevelParts.h"
#include "scene/Rooms.h"

namespace schoolday::scene {

using platform::PrimitiveMesh;

namespace {
constexpr float kHeight = 3.0f;
constexpr float kFrontX = 7.5f;
// These follow from the two wall lines below: the middle of -19.0 and -10.3 is -14.65, and the
// distance between them is 8.7. They are written out as numbers, so moving either wall means
// changing them too.
constexpr float kMidZ = -14.65f, kDepth = 8.7f;
constexpr float kWindowZ = -19.0f, kDoorZ = -10.3f;
// Ceilings face down, away from the sun: a little over white reads as white.
constexpr glm::vec4 kCeiling{1.25f, 1.22f, 1.15f, 1.0f};
constexpr glm::vec4 kPaper{0.98f, 0.97f, 0.93f, 1.0f};
constexpr glm::vec4 kCrayons[] = {{0.92f, 0.30f, 0.28f, 1}, {0.25f, 0.50f, 0.88f, 1}, {0.98f, 0.78f, 0.20f, 1},
                                  {0.30f, 0.70f, 0.35f, 1}, {0.70f, 0.40f, 0.85f, 1}, {0.98f, 0.55f, 0.20f, 1}};
constexpr glm::vec4 kDarkWood{0.45f, 0.30f, 0.20f, 1.0f};

// Wraps round the six colours, so loops can pass a plain counter: the flag with index 13 gets
// colour 1.
glm::vec4 Crayon(int k) { return kCrayons[static_cast<std::size_t>(k) % std::size(kCrayons)]; }

// Floor, ceiling and four walls, the back wall at `backX`.
void Shell(World& world, GameObject& look, const WallPaint& paint, glm::vec4 floor, float backX) {
    // The front wall is fixed and just the back wall moves. A back at -1.5 gives a room 9 long
    // centred on x = 3, and the lecture hall's -4.6 gives 12.1 centred on 1.45.
    const float f = kFloorY, width = kFrontX - backX, midX = (kFrontX + backX) * 0.5f;
    MakeProp(world, look, "Floor", {midX, f - 0.05f, kMidZ}, {width, 0.1f, kDepth}, floor);
    MakeProp(world, look, "Ceiling", {midX, f + kHeight + 0.05f, kMidZ}, {width, 0.1f, kDepth}, kCeiling);
    const float y = f + kHeight * 0.5f;
    // The walls are 0.1 thick and centred 0.05 beyond the room's edge, so their inner faces lie
    // exactly on kWindowZ, kDoorZ, kFrontX and backX. Things hung on a wall use those same values.
    // The direction passed for each wall points into the room.
    PaintedWall(world, look, "WindowWall", {midX, y, kWindowZ - 0.05f}, {width, kHeight, 0.1f}, kHeight, {0, 0, 1}, paint);
    PaintedWall(world, look, "DoorWall", {midX, y, kDoorZ + 0.05f}, {width, kHeight, 0.1f}, kHeight, {0, 0, -1}, paint);
    PaintedWall(world, look, "BackWall", {backX - 0.05f, y, kMidZ}, {0.1f, kHeight, kDepth}, kHeight, {1, 0, 0}, paint);
    PaintedWall(world, look, "FrontWall", {kFrontX + 0.05f, y, kMidZ}, {0.1f, kHeight, kDepth}, kHeight, {-1, 0, 0}, paint);
}

// A child's drawing taped to the wall: a house under a sun, or a person.
void Drawing(World& world, GameObject& parent, glm::vec3 at, float yaw, int kind) {
    GameObject& sheet = Piece(world, parent, "Drawing", at, yaw);
    // Tilts the sheet by a fixed amount between -4 and 4 degrees, so the row looks hung by hand
    // but is the same in every run: kinds 0, 1 and 2 give -4, 1 and -3. Setting the angles
    // replaces the whole rotation, which is why yaw is given again.
    sheet.GetTransform().SetLocalEulerAngles({0.0f, yaw, static_cast<float>(kind * 5 % 9) - 4.0f});
    MakeProp(world, sheet, "Paper", {0.0f, 0.0f, 0.008f}, {0.42f, 0.32f, 0.01f}, kPaper);
    MakeProp(world, sheet, "Sun", {0.12f, 0.08f, 0.016f}, {0.08f, 0.08f, 0.01f}, kCrayons[2], PrimitiveMesh::Sphere);
    if (kind % 2 == 0) {
        MakeProp(world, sheet, "House", {-0.05f, -0.06f, 0.016f}, {0.14f, 0.11f, 0.01f}, Crayon(kind));
        // Three steps on in a list of six is never the wall's own colour. The turned square lies
        // 0.001 in front of the house, so its lower corner covers the top of the wall without
        // flickering.
        GameObject& roof = MakeProp(world, sheet, "Roof", {-0.05f, 0.0f, 0.017f}, {0.11f, 0.11f, 0.01f}, Crayon(kind + 3));
        roof.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    } else {
        MakeProp(world, sheet, "Head", {-0.06f, 0.04f, 0.016f}, {0.07f, 0.07f, 0.01f}, Crayon(kind + 1), PrimitiveMesh::Sphere);
        MakeProp(world, sheet, "Body", {-0.06f, -0.06f, 0.016f}, {0.05f, 0.12f, 0.01f}, Crayon(kind));
    }
    MakeProp(world, sheet, "Grass", {0.0f, -0.135f, 0.016f}, {0.42f, 0.03f, 0.01f}, kCrayons[3]);
}

void PrimaryRoom(World& world, GameObject& look) {
    const float f = kFloorY, back = -1.5f;
    Shell(world, look, {{0.99f, 0.91f, 0.64f, 1}, {0.97f, 0.64f, 0.48f, 1}, {0.86f, 0.46f, 0.36f, 1}},
          {0.80f, 0.66f, 0.48f, 1}, back);
    // Bunting of coloured flags along the top of the back wall, drawings below.
    for (int flag = 0; flag < 14; ++flag) {
        GameObject& f1 = MakeProp(world, look, "Flag", {back + 0.02f, f + 2.78f, -18.4f + 0.57f * static_cast<float>(flag)},
                                  {0.02f, 0.2f, 0.2f}, Crayon(flag));
        // Turned about x, the axis that points out of this wall, so the squares hang on a corner
        // as diamonds.
        f1.GetTransform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    }
    for (int d = 0; d < 6; ++d) {
        // The six places run from -18 to -11.25. Numbers 2 and 3, at -15.3 and -13.95, fall where
        // the letters stretch from -15.55 to -13.75, so they are left out.
        const float z = -18.0f + 1.35f * static_cast<float>(d);
        if (d == 2 || d == 3) continue;  // the clock and the alphabet hang there
        Drawing(world, look, {back, f + 1.75f + 0.15f * static_cast<float>(d % 2), z}, 90.0f, d);
    }
    Clock(world, look, {back, f + 2.35f, kMidZ}, 90.0f);
    for (int letter = 0; letter < 4; ++letter)
        MakeProp(world, look, "Letter", {back + 0.02f, f + 1.65f, -15.55f + 0.6f * static_cast<float>(letter)},
                 {0.02f, 0.4f, 0.4f}, Crayon(letter + 1));
    for (int d = 0; d < 4; ++d)
        Drawing(world, look, {-0.4f + 1.5f * static_cast<float>(d), f + 1.8f, kDoorZ}, 180.0f, d + 1);
    // The carpet corner on the platform, by the windows: a round rug,
    // cushions to sit on and a box of toys.
    const float top = f + kRiser;
    MakeProp(world, look, "Carpet", {-0.45f, top + 0.006f, -18.2f}, {1.9f, 0.012f, 1.4f}, {0.40f, 0.62f, 0.88f, 1},
             PrimitiveMesh::Cylinder);
    // The two discs overlap in height, but the inner one ends at 0.019 and the outer at 0.012, so
    // the middle shows on top. Different sizes in x and z make both of them oval.
    MakeProp(world, look, "CarpetMiddle", {-0.45f, top + 0.013f, -18.2f}, {1.2f, 0.012f, 0.85f}, {0.98f, 0.80f, 0.36f, 1},
             PrimitiveMesh::Cylinder);
    MakeProp(world, look, "Cushion", {-0.9f, top + 0.08f, -18.45f}, {0.45f, 0.16f, 0.45f}, kCrayons[0], PrimitiveMesh::Sphere);
    MakeProp(world, look, "Cushion", {0.0f, top + 0.08f, -18.5f}, {0.45f, 0.16f, 0.45f}, kCrayons[3], PrimitiveMesh::Sphere);
    MakeProp(world, look, "ToyBox", {-1.2f, top + 0.2f, -17.5f}, {0.5f, 0.4f, 0.6f}, kCrayons[1]);
    // The toy box is 0.4 high and the ball has a radius of 0.1, so a centre at 0.5 rests it on the
    // lid.
    MakeProp(world, look, "Ball", {-1.2f, top + 0.5f, -17.4f}, glm::vec3(0.2f), kCrayons[2], PrimitiveMesh::Sphere);
    Shelves(world, look, {back, top, -11.6f}, 90.0f, 1.6f, 4);
    PottedPlant(world, look, {6.9f, f, -18.5f}, 1.1f);
}

// A world map: the sea and five continents in friendly colours.
void WorldMap(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size) {
    GameObject& map = Piece(world, parent, "WorldMap", at, yaw);
    MakeProp(world, map, "Frame", {0.0f, 0.0f, 0.01f}, {size.x + 0.08f, size.y + 0.08f, 0.02f}, kDarkWood);
    MakeProp(world, map, "Sea", {0.0f, 0.0f, 0.022f}, {size.x, size.y, 0.01f}, {0.50f, 0.74f, 0.92f, 1});
    // Seen from the room the piece's +x is on the left, as on the clock.
    struct Land { glm::vec2 at, size; int colour; };
    // Places and sizes are fractions of the map, measured from its middle, so the lands keep their
    // arrangement on a map of another size. On the 2.6 × 1.35 map the first is centred at 0.78,
    // 0.243. To stay on the sea, a land's place plus half its size must not pass 0.5 either way.
    static constexpr Land kLands[] = {{{0.30f, 0.18f}, {0.22f, 0.34f}, 3}, {{0.26f, -0.22f}, {0.10f, 0.30f}, 5},
                                      {{-0.02f, 0.16f}, {0.16f, 0.2f}, 2}, {{-0.02f, -0.12f}, {0.14f, 0.32f}, 0},
                                      {{-0.26f, 0.14f}, {0.34f, 0.3f}, 4}, {{-0.34f, -0.28f}, {0.14f, 0.12f}, 2}};
    for (const Land& land : kLands)
        MakeProp(world, map, "Land", {land.at.x * size.x, land.at.y * size.y, 0.03f},
                 {land.size.x * size.x, land.size.y * size.y, 0.01f}, Crayon(land.colour), PrimitiveMesh::Sphere);
}

void PeriodicTable(World& world, GameObject& parent, glm::vec3 at, float yaw) {
    GameObject& table = Piece(world, parent, "PeriodicTable", at, yaw);
    MakeProp(world, table, "Paper", {0.0f, 0.0f, 0.01f}, {1.0f, 0.62f, 0.01f}, kPaper);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            // Leaves out columns 2 to 5 in rows 1 and 2, which cuts a notch in the grid and leaves
            // 24 of the 32 cells.
            if (row > 0 && row < 3 && column > 1 && column < 6) continue;
            // Halving the column gives neighbouring pairs one colour, and adding the row moves the
            // colours on by one per line.
            MakeProp(world, table, "Element", {-0.42f + 0.12f * static_cast<float>(column), 0.2f - 0.13f * static_cast<float>(row), 0.018f},
                     {0.1f, 0.1f, 0.01f}, Crayon(column / 2 + row));
        }
}

// A long lab bench against the window wall: cupboards under a black top,
// a sink, gas taps and glassware.
void LabBench(World& world, GameObject& parent, glm::vec3 at, float length) {
    GameObject& bench = Piece(world, parent, "LabBench", at, 0.0f);
    MakeProp(world, bench, "Cupboards", {0.0f, 0.43f, 0.0f}, {length, 0.86f, 0.62f}, {0.55f, 0.62f, 0.70f, 1});
    // Set 0.02 forward of the cupboards and deeper than they are. With the bench 0.32 from the
    // window wall, the top's back edge, 0.02 - 0.34, meets the wall exactly.
    MakeProp(world, bench, "Worktop", {0.0f, 0.88f, 0.02f}, {length + 0.04f, 0.05f, 0.68f}, {0.16f, 0.17f, 0.19f, 1});
    MakeProp(world, bench, "Sink", {-length * 0.3f, 0.9f, 0.05f}, {0.45f, 0.02f, 0.36f}, {0.70f, 0.72f, 0.75f, 1});
    for (int tap = 0; tap < 3; ++tap)
        MakeProp(world, bench, "GasTap", {length * (0.0f + 0.15f * static_cast<float>(tap)), 0.98f, -0.22f},
                 {0.05f, 0.16f, 0.05f}, {0.80f, 0.70f, 0.30f, 1}, PrimitiveMesh::Cylinder);
    const glm::vec4 kGlass[] = {{0.55f, 0.85f, 0.95f, 1}, {0.55f, 0.90f, 0.55f, 1}, {0.95f, 0.60f, 0.75f, 1}};
    // The fittings are spread by fractions of the length, so they move apart on a longer bench.
    // The beakers share one centre height while growing by 0.04, so the taller ones reach a little
    // into the worktop, which hides their feet.
    for (int b = 0; b < 3; ++b)
        MakeProp(world, bench, "Beaker", {length * (0.1f + 0.12f * static_cast<float>(b)), 1.0f, 0.12f},
                 {0.12f, 0.2f + 0.04f * static_cast<float>(b), 0.12f}, kGlass[b], PrimitiveMesh::Cylinder);
    MakeShadow(world, bench, {0.0f, 0.006f, 0.02f}, {length + 0.3f, 0.9f});
}

void HighSchoolRoom(World& world, GameObject& look) {
    const float f = kFloorY, back = -1.5f;
    Shell(world, look, {{0.85f, 0.89f, 0.93f, 1}, {0.46f, 0.57f, 0.72f, 1}, {0.32f, 0.40f, 0.55f, 1}},
          {0.64f, 0.70f, 0.66f, 1}, back);
    WorldMap(world, look, {back, f + 1.85f, -14.4f}, 90.0f, {2.6f, 1.35f});
    PeriodicTable(world, look, {back, f + 1.75f, -17.6f}, 90.0f);
    Clock(world, look, {back, f + 2.4f, -11.8f}, 90.0f);
    LabBench(world, look, {2.8f, f, kWindowZ + 0.32f}, 3.4f);
    Poster(world, look, {-0.2f, f + 1.75f, kDoorZ}, 180.0f, {0.7f, 0.9f}, 0);
    PeriodicTable(world, look, {3.2f, f + 1.9f, kDoorZ}, 180.0f);
    PottedPlant(world, look, {-1.1f, f + kRiser, -10.8f}, 1.0f);
}

void Curtains(World& world, GameObject& parent, float x, float width, glm::vec4 colour) {
    // The curtains flank the opening: for a width of 1.7 they are centred 1.05 either side and
    // cover 0.9 to 1.2, which keeps the window itself clear.
    for (float side : {-1.0f, 1.0f})
        MakeProp(world, parent, "Curtain", {x + side * (width * 0.5f + 0.2f), kFloorY + 1.75f, kWindowZ + 0.1f},
                 {0.3f, 1.9f, 0.08f}, colour, PrimitiveMesh::Capsule);
    MakeProp(world, parent, "CurtainRail", {x, kFloorY + 2.72f, kWindowZ + 0.1f}, {width + 0.9f, 0.04f, 0.04f}, kDarkWood);
}

void CollegeRoom(World& world, GameObject& look) {
    const float f = kFloorY, back = -1.5f;
    Shell(world, look, {{0.95f, 0.93f, 0.88f, 1}, {0.64f, 0.46f, 0.32f, 1}, {0.45f, 0.30f, 0.20f, 1}},
          {0.36f, 0.50f, 0.54f, 1}, back);
    // A projection screen between two tall bookcases.
    GameObject& screen = Piece(world, look, "ProjectionScreen", {back, f + 1.9f, kMidZ}, 90.0f);
    MakeProp(world, screen, "Case", {0.0f, 0.72f, 0.05f}, {2.1f, 0.1f, 0.1f}, {0.30f, 0.30f, 0.33f, 1});
    MakeProp(world, screen, "Cloth", {0.0f, 0.0f, 0.02f}, {1.9f, 1.3f, 0.01f}, {0.97f, 0.97f, 0.98f, 1});
    MakeProp(world, screen, "Slide", {0.0f, 0.1f, 0.03f}, {1.3f, 0.5f, 0.01f}, {0.55f, 0.70f, 0.88f, 1});
    for (int bookcase = 0; bookcase < 2; ++bookcase) {
        const float z = bookcase ? -11.6f : -17.7f;
        Shelves(world, look, {back, f + kRiser, z}, 90.0f, 1.7f, bookcase);
        // The second unit stands 1.52 above the first to make one tall bookcase. The last argument
        // runs 0, 2 for one bookcase and 1, 3 for the other, so no two units get the same value.
        Shelves(world, look, {back, f + kRiser + 1.52f, z}, 90.0f, 1.7f, bookcase + 2);
    }
    // The centres are 2.6 apart and a rail for this width is 1.7 + 0.9 = 2.6 long, so the three
    // rails join into one line.
    for (int w = 0; w < 3; ++w) Curtains(world, look, 2.6f * static_cast<float>(w), 1.7f, {0.62f, 0.20f, 0.26f, 1});
    GameObject& painting = Piece(world, look, "Painting", {-0.2f, f + 1.8f, kDoorZ}, 180.0f);
    MakeProp(world, painting, "Frame", {0.0f, 0.0f, 0.01f}, {1.0f, 0.75f, 0.03f}, {0.80f, 0.62f, 0.25f, 1});
    MakeProp(world, painting, "Sky", {0.0f, 0.1f, 0.03f}, {0.86f, 0.4f, 0.01f}, {0.98f, 0.72f, 0.45f, 1});
    MakeProp(world, painting, "Hills", {0.0f, -0.17f, 0.03f}, {0.86f, 0.26f, 0.01f}, {0.40f, 0.55f, 0.40f, 1});
    PottedPlant(world, look, {6.9f, f, -18.5f}, 1.5f);
}

// The seats of the lecture hall climb in tiers behind the class's platform,
// each with a long desk and a bench, to the back wall at `back`.
void Tiers(World& world, GameObject& look, float back) {
    const float f = kFloorY;
    constexpr float kTierDepth = 1.4f;
    const glm::vec4 wood{0.66f, 0.46f, 0.30f, 1}, seat{0.55f, 0.22f, 0.24f, 1};
    for (int tier = 0; tier < 2; ++tier) {
        const float frontX = -1.5f - kTierDepth * static_cast<float>(tier);
        // The last tier runs to the wall whatever its distance, so no gap opens behind it: with
        // the back at -4.6 it reaches from -2.9 to the wall, 1.7 deep instead of 1.4.
        const float backX = tier == 1 ? back : frontX - kTierDepth;
        // Heights count from the room's floor. The class's platform is one riser high, so the
        // tiers start at two and the second stands at three.
        const float top = kRiser * static_cast<float>(tier + 2);
        const float midX = (frontX + backX) * 0.5f;
        // A tier is a solid block from the floor up, so its front face closes the step. The
        // furniture below is placed back from frontX and needs about 1.2 of the tier's depth.
        MakeProp(world, look, "Tier", {midX, f + top * 0.5f, kMidZ}, {frontX - backX, top, kDepth}, Shade(wood, 0.8f));
        MakeProp(world, look, "TierEdge", {frontX + 0.01f, f + top - 0.02f, kMidZ}, {0.04f, 0.04f, kDepth},
                 {0.85f, 0.70f, 0.35f, 1});
        MakeProp(world, look, "LongDesk", {frontX - 0.3f, f + top + 0.66f, kMidZ}, {0.5f, 0.05f, kDepth - 0.4f}, wood);
        MakeProp(world, look, "DeskFront", {frontX - 0.07f, f + top + 0.36f, kMidZ}, {0.04f, 0.6f, kDepth - 0.4f},
                 Shade(wood, 0.9f));
        MakeProp(world, look, "Bench", {frontX - 0.95f, f + top + 0.42f, kMidZ}, {0.4f, 0.06f, kDepth - 0.4f}, seat);
        MakeProp(world, look, "BenchBack", {frontX - 1.17f, f + top + 0.7f, kMidZ}, {0.05f, 0.5f, kDepth - 0.4f}, seat);
    }
}

void UniversityRoom(World& world, GameObject& look) {
    const float f = kFloorY, back = -4.6f;
    Shell(world, look, {{0.91f, 0.87f, 0.80f, 1}, {0.50f, 0.34f, 0.24f, 1}, {0.36f, 0.24f, 0.16f, 1}},
          {0.58f, 0.34f, 0.30f, 1}, back);
    Tiers(world, look, back);
    // The hall reaches further back than the other rooms, and these two lamps light that extra
    // part over the tiers.
    for (int lamp = 0; lamp < 2; ++lamp)
        CeilingLamp(world, look, {-3.0f, f + kHeight, -16.2f + 3.1f * static_cast<float>(lamp)}, {1.2f, 0.35f});
    // The university's banners either side of its crest, high on the back wall.
    const float wallTop = f + kRiser * 3.0f;
    for (int banner = 0; banner < 2; ++banner)
        MakeProp(world, look, "Banner", {back + 0.02f, wallTop + 1.05f, -16.4f + 3.5f * static_cast<float>(banner)},
                 {0.02f, 1.2f, 0.6f}, banner ? glm::vec4{0.22f, 0.35f, 0.62f, 1} : glm::vec4{0.62f, 0.20f, 0.24f, 1});
    MakeProp(world, look, "Crest", {back + 0.03f, wallTop + 1.15f, kMidZ}, {0.04f, 0.8f, 0.65f}, {0.85f, 0.70f, 0.30f, 1},
             PrimitiveMesh::Sphere);
    Clock(world, look, {back, wallTop + 1.75f, -12.1f}, 90.0f);
    Poster(world, look, {-0.2f, f + 1.75f, kDoorZ}, 180.0f, {0.8f, 1.0f}, 1);
}
}  // namespace

void BuildClassroomLooks(World& world, GameObject& walls) {
    auto& looks = walls.AddComponent<ClassLooks>();
    // Rooms and names are both indexed by class, so they must keep the same order and have an
    // entry for every class up to kClasses.
    void (*const kRooms[ClassLooks::kClasses])(World&, GameObject&) = {PrimaryRoom, HighSchoolRoom, CollegeRoom,
                                                                        UniversityRoom};
    static constexpr const char* kNames[] = {"PrimaryRoom", "HighSchoolRoom", "CollegeRoom", "UniversityRoom"};
    for (int k = 0; k < ClassLooks::kClasses; ++k) {
        GameObject& look = world.CreateObject(kNames[k], &walls);
        // The rooms share the same space, so just one is left active while they are being built;
        // ClassLooks does the switching later.
        look.SetActive(k == 0);
        kRooms[k](world, look);
        // Pushed in class order with LookClass left empty, so entry k counts as class k's room.
        looks.Looks.push_back(look);
    }
}

}  // namespace schoolday::scene
