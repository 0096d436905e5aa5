// The rooms around the screens: the staff room seen behind the menus, and
// the classroom's floor, walls and ceiling with what hangs on them.
#include "scene/Furniture.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/Rooms.h"

namespace schoolday::scene {

using platform::PrimitiveMesh;

namespace {
constexpr glm::vec4 kFloor{0.80f, 0.66f, 0.48f, 1.0f};
// Ceilings face down, away from the sun: a little over white reads as white.
constexpr glm::vec4 kCeiling{1.25f, 1.22f, 1.15f, 1.0f};
constexpr glm::vec4 kSofa{0.42f, 0.58f, 0.80f, 1.0f};
constexpr glm::vec4 kMug{0.95f, 0.45f, 0.35f, 1.0f};
constexpr glm::vec4 kDoor{0.62f, 0.45f, 0.32f, 1.0f};
}  // namespace

void BuildClassroomShell(World& world, GameObject& walls) {
    // The room spans x -1.5..7.5 (the lecture hall reaches further back) and
    // z -19..-10.3, the floor at kFloorY; the class sits facing +x, the
    // camera looks back at it from the board. Each class dresses it its own
    // way (ClassRooms.cpp); the windows, the door and the lamps are shared.
    const float height = 3.0f, f = kFloorY;
    BuildClassroomLooks(world, walls);
    for (int row = 0; row < 2; ++row)
        for (int lamp = 0; lamp < 3; ++lamp)
            CeilingLamp(world, walls, {0.2f + 2.6f * static_cast<float>(lamp), f + height, -16.2f + 3.1f * static_cast<float>(row)},
                        {1.2f, 0.35f});
    // The window wall (the class's left), the door wall (its right).
    for (int w = 0; w < 3; ++w)
        Window(world, walls, "Window_" + std::to_string(w + 1), {0.0f + 2.6f * static_cast<float>(w), f + 1.75f, -19.0f},
               0.0f, {1.7f, 1.3f}, w);
    Door(world, walls, "ClassroomDoor", {5.6f, f, -10.3f}, 180.0f, kDoor);
    NoticeBoard(world, walls, {2.0f, f + 1.7f, -10.3f}, 180.0f, {1.6f, 0.9f});
}

void BuildTeacherSelectionSet(World& world, GameObject& set, glm::vec3 between) {
    // The corner of a classroom behind the two teachers, seen from in front
    // of them (the camera looks along +z).
    const glm::vec3 o = between;
    MakeProp(world, set, "Floor", o + glm::vec3{0.0f, -0.05f, 1.0f}, {9.0f, 0.1f, 7.0f}, kFloor);
    PaintedWall(world, set, "BackWall", o + glm::vec3{0.0f, 2.5f, 2.3f}, {9.0f, 5.0f, 0.1f}, 5.0f, {0, 0, -1});
    for (float side : {-1.0f, 1.0f})
        PaintedWall(world, set, "SideWall", o + glm::vec3{side * 4.5f, 2.5f, -0.6f}, {0.1f, 5.0f, 5.8f}, 5.0f,
                    {-side, 0.0f, 0.0f});
    Chalkboard(world, set, o + glm::vec3{0.0f, 1.75f, 2.25f}, 180.0f, {2.4f, 1.0f}, "HELLO");
    Clock(world, set, o + glm::vec3{2.6f, 2.3f, 2.25f}, 180.0f);
    Window(world, set, "Window", o + glm::vec3{-2.6f, 1.7f, 2.25f}, 180.0f, {1.3f, 1.2f}, 1);
    Shelves(world, set, o + glm::vec3{2.6f, 0.0f, 2.25f}, 180.0f, 1.4f, 3);
    PottedPlant(world, set, o + glm::vec3{-1.6f, 0.0f, 1.8f}, 1.2f);
}

void BuildStaffRoom(World& world, GameObject& room) {
    // Seen by the menu camera at (0, 1.6, -4) looking along +z.
    MakeProp(world, room, "Floor", {0.0f, -0.05f, 0.0f}, {16.0f, 0.1f, 14.0f}, {0.86f, 0.74f, 0.58f, 1.0f});
    MakeProp(world, room, "Ceiling", {0.0f, 3.6f, 0.0f}, {16.0f, 0.1f, 14.0f}, kCeiling);
    PaintedWall(world, room, "BackWall", {0.0f, 1.8f, 5.0f}, {16.0f, 3.6f, 0.1f}, 3.6f, {0, 0, -1});
    PaintedWall(world, room, "LeftWall", {-7.0f, 1.8f, 0.0f}, {0.1f, 3.6f, 14.0f}, 3.6f, {1, 0, 0});
    PaintedWall(world, room, "RightWall", {7.0f, 1.8f, 0.0f}, {0.1f, 3.6f, 14.0f}, 3.6f, {-1, 0, 0});
    for (int lamp = 0; lamp < 3; ++lamp)
        for (int row = 0; row < 2; ++row)
            CeilingLamp(world, room, {-4.0f + 4.0f * static_cast<float>(lamp), 3.55f, -1.0f + 3.5f * static_cast<float>(row)},
                        {1.4f, 0.4f});
    Window(world, room, "Window", {-3.5f, 1.9f, 4.95f}, 180.0f, {2.4f, 1.4f}, 1);
    NoticeBoard(world, room, {3.2f, 1.8f, 4.95f}, 180.0f, {2.0f, 1.1f});
    Clock(world, room, {0.0f, 2.7f, 4.95f}, 180.0f);
    Shelves(world, room, {6.95f, 0.0f, 1.5f}, -90.0f, 2.0f, 2);
    Lockers(world, room, {-6.95f, 0.0f, 1.0f}, 90.0f, 5, {0.45f, 0.62f, 0.78f, 1.0f});
    Door(world, room, "StaffRoomDoor", {0.0f, 0.0f, 4.95f}, 180.0f, kDoor);
    // A rug with a border under the table, the table, the sofa and what
    // stands about.
    MakeProp(world, room, "Rug", {0.0f, 0.006f, 1.4f}, {6.4f, 0.012f, 4.2f}, {0.55f, 0.66f, 0.82f, 1.0f});
    MakeProp(world, room, "RugMiddle", {0.0f, 0.014f, 1.4f}, {5.6f, 0.012f, 3.4f}, {0.93f, 0.78f, 0.52f, 1.0f});
    GameObject& table = Piece(world, room, "Table", {0.0f, 0.0f, 2.0f}, 0.0f);
    MakeProp(world, table, "Top", {0.0f, 0.75f, 0.0f}, {3.0f, 0.08f, 1.4f}, {0.70f, 0.50f, 0.32f, 1.0f});
    for (float x : {-1.3f, 1.3f})
        for (float z : {-0.55f, 0.55f})
            MakeProp(world, table, "Leg", {x, 0.36f, z}, {0.08f, 0.72f, 0.08f}, {0.50f, 0.34f, 0.22f, 1.0f});
    MakeShadow(world, table, {0.0f, 0.008f, 0.0f}, {3.4f, 1.8f});
    MakeProp(world, room, "Mug", {0.5f, 0.87f, 1.8f}, {0.14f, 0.16f, 0.14f}, kMug, PrimitiveMesh::Cylinder);
    MakeProp(world, room, "Books", {-0.6f, 0.84f, 2.1f}, {0.5f, 0.12f, 0.35f}, {0.35f, 0.45f, 0.75f, 1.0f});
    MakeProp(world, room, "Papers", {0.0f, 0.8f, 2.2f}, {0.4f, 0.02f, 0.3f}, {0.97f, 0.96f, 0.92f, 1.0f});
    GameObject& sofa = Piece(world, room, "Sofa", {-4.5f, 0.0f, 3.7f}, 0.0f);
    MakeProp(world, sofa, "Seat", {0.0f, 0.25f, 0.0f}, {2.6f, 0.5f, 0.9f}, kSofa);
    MakeProp(world, sofa, "Back", {0.0f, 0.7f, 0.35f}, {2.6f, 0.9f, 0.25f}, Shade(kSofa, 0.9f));
    for (float side : {-1.0f, 1.0f})
        MakeProp(world, sofa, "Arm", {side * 1.25f, 0.45f, 0.0f}, {0.2f, 0.5f, 0.9f}, Shade(kSofa, 0.85f));
    MakeShadow(world, sofa, {0.0f, 0.008f, 0.0f}, {3.0f, 1.3f});
    PottedPlant(world, room, {5.5f, 0.0f, 4.2f}, 2.0f);
    PottedPlant(world, room, {-6.2f, 0.0f, 4.2f}, 1.6f);
}

}  // namespace schoolday::scene
