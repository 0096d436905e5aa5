// The rooms around the screens: the staff room seen behind the menus, the
// classroom's floor, walls and ceiling, and the corridor outside it.
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/Rooms.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kFloor{0.78f, 0.66f, 0.50f, 1.0f};
constexpr glm::vec4 kWall{0.96f, 0.91f, 0.80f, 1.0f};
constexpr glm::vec4 kTrim{0.55f, 0.72f, 0.62f, 1.0f};
constexpr glm::vec4 kCeiling{0.98f, 0.97f, 0.93f, 1.0f};
constexpr glm::vec4 kSofa{0.42f, 0.58f, 0.80f, 1.0f};
constexpr glm::vec4 kPlant{0.35f, 0.65f, 0.38f, 1.0f};
constexpr glm::vec4 kMug{0.95f, 0.45f, 0.35f, 1.0f};
constexpr int kCylinder = 2;
}  // namespace

void BuildClassroomShell(platform::World& world, GameObject& walls) {
    // The room spans x -1.5..7.5 and z -19..-10.3, the floor at kFloorY.
    const float midX = 3.0f, midZ = -14.65f, height = 3.0f;
    MakeProp(world, walls, "Floor", {midX, kFloorY - 0.05f, midZ}, {9.0f, 0.1f, 8.7f}, kFloor);
    MakeProp(world, walls, "Ceiling", {midX, kFloorY + height, midZ}, {9.0f, 0.1f, 8.7f}, kCeiling);
    MakeProp(world, walls, "WindowWall", {midX, kFloorY + height / 2, -19.05f}, {9.0f, height, 0.1f}, kWall);
    MakeProp(world, walls, "DoorWall", {midX, kFloorY + height / 2, -10.25f}, {9.0f, height, 0.1f}, kWall);
    MakeProp(world, walls, "BackWall", {-1.55f, kFloorY + height / 2, midZ}, {0.1f, height, 8.7f}, kWall);
    MakeProp(world, walls, "FrontWall", {7.55f, kFloorY + height / 2, midZ}, {0.1f, height, 8.7f}, kWall);
    MakeProp(world, walls, "Skirting", {midX, kFloorY + 0.08f, -19.0f}, {9.0f, 0.16f, 0.05f}, kTrim);
}

void BuildStaffRoom(platform::World& world, GameObject& room) {
    // Seen by the menu camera at (0, 1.6, -4) looking along +z.
    MakeProp(world, room, "Floor", {0.0f, -0.05f, 0.0f}, {16.0f, 0.1f, 14.0f}, {0.86f, 0.74f, 0.58f, 1.0f});
    MakeProp(world, room, "BackWall", {0.0f, 2.5f, 5.0f}, {16.0f, 5.0f, 0.1f}, kWall);
    MakeProp(world, room, "LeftWall", {-7.0f, 2.5f, 0.0f}, {0.1f, 5.0f, 14.0f}, {0.90f, 0.86f, 0.76f, 1.0f});
    MakeProp(world, room, "RightWall", {7.0f, 2.5f, 0.0f}, {0.1f, 5.0f, 14.0f}, {0.90f, 0.86f, 0.76f, 1.0f});
    MakeProp(world, room, "Window", {-3.5f, 2.6f, 4.94f}, {2.6f, 1.6f, 0.04f}, {0.70f, 0.86f, 0.95f, 1.0f});
    MakeProp(world, room, "NoticeBoard", {3.2f, 2.4f, 4.94f}, {2.0f, 1.2f, 0.04f}, {0.80f, 0.62f, 0.42f, 1.0f});
    MakeProp(world, room, "Table", {0.0f, 0.75f, 2.0f}, {3.0f, 0.1f, 1.4f}, {0.70f, 0.50f, 0.32f, 1.0f});
    MakeProp(world, room, "TableLeg", {0.0f, 0.35f, 2.0f}, {0.2f, 0.7f, 0.2f}, {0.50f, 0.34f, 0.22f, 1.0f}, kCylinder);
    MakeProp(world, room, "Sofa", {-4.5f, 0.4f, 3.6f}, {2.6f, 0.8f, 0.9f}, kSofa);
    MakeProp(world, room, "SofaBack", {-4.5f, 0.9f, 4.0f}, {2.6f, 0.9f, 0.3f}, kSofa);
    MakeProp(world, room, "Plant", {5.5f, 0.7f, 4.0f}, {0.6f, 1.4f, 0.6f}, kPlant, kCylinder);
    MakeProp(world, room, "Mug", {0.5f, 0.88f, 1.8f}, {0.14f, 0.16f, 0.14f}, kMug, kCylinder);
    MakeProp(world, room, "Books", {-0.6f, 0.86f, 2.1f}, {0.5f, 0.12f, 0.35f}, {0.35f, 0.45f, 0.75f, 1.0f});
}

}  // namespace schoolday::scene
