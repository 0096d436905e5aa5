// A level's classroom: the board at the front (large x), the teacher's desk
// before it, the pupils' desks and chairs facing them (towards +x), windows
// along the side; and the classroom camera, which looks at the class from
// the front (towards -x) and turns towards the board at the end of a task.
#include "platform/camera/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "tasks/SmoothMouseLook.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kWood{0.72f, 0.52f, 0.34f, 1.0f};
constexpr glm::vec4 kDarkWood{0.50f, 0.34f, 0.22f, 1.0f};
constexpr glm::vec4 kBoard{0.16f, 0.34f, 0.27f, 1.0f};
constexpr glm::vec4 kFrame{0.85f, 0.85f, 0.80f, 1.0f};
constexpr glm::vec4 kGlass{0.70f, 0.86f, 0.95f, 1.0f};
constexpr glm::vec4 kSeat{0.30f, 0.55f, 0.75f, 1.0f};
}  // namespace

// Seats of the class, shared by the seated groups: two rows of three, all
// in view of the camera at the front.
glm::vec3 SeatPosition(int seat) {
    static constexpr float kRows[] = {2.4f, 0.4f};
    static constexpr float kColumns[] = {-16.1f, -14.65f, -13.2f};
    return {kRows[(seat / 3) % 2], kFloorY, kColumns[seat % 3]};
}

void BuildClassroom(platform::World& world, GameObject& level) {
    GameObject& room = world.CreateObject("Classroom", &level);
    MakeProp(world, room, "Board", {7.35f, -5.0f, -14.65f}, {0.08f, 1.3f, 3.6f}, kBoard);
    MakeProp(world, room, "BoardFrame", {7.38f, -5.0f, -14.65f}, {0.06f, 1.45f, 3.8f}, kFrame);
    MakeProp(world, room, "TeacherDesk", {5.9f, -6.4f, -13.4f}, {0.9f, 0.8f, 1.6f}, kDarkWood);
    for (int seat = 0; seat < 6; ++seat) {
        const glm::vec3 p = SeatPosition(seat);
        const std::string n = std::to_string(seat + 1);
        MakeProp(world, room, "Desk_" + n, {p.x + 0.5f, kFloorY + 0.38f, p.z}, {0.5f, 0.76f, 1.0f}, kWood);
        MakeProp(world, room, "Chair_" + n, {p.x - 0.2f, kFloorY + 0.23f, p.z}, {0.45f, 0.46f, 0.45f}, kSeat);
    }
    for (int w = 0; w < 3; ++w) {
        const float x = -0.5f + 2.8f * static_cast<float>(w);
        MakeProp(world, room, "Window_" + std::to_string(w + 1), {x, -5.0f, -18.9f}, {1.8f, 1.4f, 0.05f}, kGlass);
    }
}

void BuildCameras(platform::World& world, GameObject& level, LevelManager& driver) {
    GameObject& classCam = world.CreateObject("GamePlayCam", &level);
    // By the board, looking at the class; the tap to start brings it forward.
    classCam.GetTransform().SetLocalPosition({6.4f, -5.0f, -14.65f});
    classCam.GetTransform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    auto& camera = classCam.AddComponent<platform::Camera>();
    // Above the hallway camera, so it is the one looking while it is on.
    camera.depth = 1;
    classCam.AddComponent<platform::Rigidbody>();
    classCam.AddComponent<SmoothMouseLook>().SetEnabled(false);
    driver.GamePlayCam = classCam;
}

}  // namespace schoolday::scene
