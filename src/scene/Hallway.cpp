// A level's hallway: lockers, classroom doors and a notice board along the
// walls, lamps in the ceiling, the hallway camera, and the three students,
// each standing where their misbehaviour is seen from the camera pose of
// their record. The group (camera included) moves with the class taken for
// the day.
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "scene/Figures.h"
#include "scene/Furniture.h"
#include "scene/LevelParts.h"
#include "scene/content/DayContent.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
// Where the hallway begins, relative to the hallway group; the camera walks
// from here in its local space.
const glm::vec3 kHallwayStart{7.6f, -5.2f, -2.0f};
constexpr float kFloorBelowCamera = -1.6f;
constexpr float kHeight = 3.0f;
constexpr float kStudentDistance = 2.6f;
constexpr glm::vec4 kLocker{0.45f, 0.62f, 0.78f, 1.0f};
constexpr glm::vec4 kRedLocker{0.90f, 0.48f, 0.40f, 1.0f};
constexpr glm::vec4 kDoor{0.62f, 0.45f, 0.32f, 1.0f};
constexpr glm::vec4 kFloor{0.74f, 0.74f, 0.78f, 1.0f};
constexpr glm::vec4 kCeiling{1.25f, 1.22f, 1.15f, 1.0f};

// One side of the hallway, `side` -1 (x < 0) or 1: lockers, then a door,
// over and again, with a notice board part way along.
void Side(platform::World& world, GameObject& hallway, float side) {
    const float f = kFloorBelowCamera;
    const float wall = 2.5f * side;
    const float facing = side < 0 ? 90.0f : -90.0f;
    PaintedWall(world, hallway, side < 0 ? "LeftWall" : "RightWall", {wall + 0.05f * side, f + kHeight * 0.5f, 7.5f},
                {0.1f, kHeight, 20.0f}, kHeight, {-side, 0.0f, 0.0f});
    const float shift = side < 0 ? 0.0f : 3.0f;
    for (int bay = 0; bay < 3; ++bay) {
        const float z = -1.0f + 6.0f * static_cast<float>(bay) + shift;
        Lockers(world, hallway, {wall - 0.02f * side, f, z}, facing, 5, (bay + static_cast<int>(shift)) % 2 ? kRedLocker : kLocker);
        Door(world, hallway, "ClassroomDoor", {wall - 0.01f * side, f, z + 3.0f}, facing, kDoor);
    }
    if (side < 0) NoticeBoard(world, hallway, {wall - 0.01f * side, f + 1.55f, 17.2f - 3.0f}, facing, {1.4f, 0.8f});
    else Poster(world, hallway, {wall - 0.01f * side, f + 1.5f, -1.8f}, facing, {0.7f, 0.9f}, 2);
}
}  // namespace

void BuildHallway(platform::World& world, GameObject& level, LevelManager& driver, const DayContent& day) {
    GameObject& group = world.CreateObject("Characters_Stand_HallMonitor", &level);
    group.SetActive(false);
    GameObject& hallway = world.CreateObject("Hallway", &group);
    hallway.GetTransform().SetLocalPosition(kHallwayStart);

    const float f = kFloorBelowCamera;
    MakeProp(world, hallway, "Floor", {0.0f, f - 0.05f, 7.5f}, {5.0f, 0.1f, 20.0f}, kFloor);
    // A runner of darker tiles down the middle.
    MakeProp(world, hallway, "Runner", {0.0f, f + 0.003f, 7.5f}, {1.4f, 0.006f, 20.0f}, Shade(kFloor, 0.85f));
    MakeProp(world, hallway, "Ceiling", {0.0f, f + kHeight + 0.05f, 7.5f}, {5.0f, 0.1f, 20.0f}, kCeiling);
    for (int lamp = 0; lamp < 6; ++lamp)
        CeilingLamp(world, hallway, {0.0f, f + kHeight, -1.0f + 3.3f * static_cast<float>(lamp)}, {0.4f, 1.3f});
    Side(world, hallway, -1.0f);
    Side(world, hallway, 1.0f);
    PaintedWall(world, hallway, "EndWall", {0.0f, f + kHeight * 0.5f, 17.5f}, {5.0f, kHeight, 0.1f}, kHeight,
                {0.0f, 0.0f, -1.0f});
    Window(world, hallway, "EndWindow", {0.0f, f + 1.7f, 17.44f}, 180.0f, {1.8f, 1.2f}, 0);
    PaintedWall(world, hallway, "StartWall", {0.0f, f + kHeight * 0.5f, -2.5f}, {5.0f, kHeight, 0.1f}, kHeight,
                {0.0f, 0.0f, 1.0f});
    Clock(world, hallway, {0.0f, f + 2.4f, -2.44f}, 0.0f);
    PottedPlant(world, hallway, {1.9f, f, 16.8f}, 1.2f);

    GameObject& hallCam = world.CreateObject("HallCam", &hallway);
    hallCam.AddComponent<platform::Camera>();
    driver.HallCam = hallCam;

    for (std::size_t s = 0; s < day.hallway.size(); ++s) {
        glm::vec3 feet{0.0f, kFloorBelowCamera, 4.0f * static_cast<float>(s + 1)};
        float yaw = 180.0f;
        if (!day.hallway[s].StudentBadHabits.empty()) {
            const auto& habit = day.hallway[s].StudentBadHabits.back();
            const glm::vec3 look = platform::EulerToQuat({0.0f, habit.CamRotate.y, 0.0f}) * platform::kForward;
            feet = habit.CamMove + look * kStudentDistance;
            feet.y = kFloorBelowCamera;
            yaw = habit.CamRotate.y + 180.0f;
        }
        GameObject& student = MakeFigure(world, hallway, "HallStudent_" + std::to_string(s + 1), feet, yaw,
                                         StudentLook(static_cast<int>(s) + 11));
        student.GetComponent<platform::Animator>()->Play("Idle Stand");
        driver.HallStudents.push_back(student);
    }
    driver.Characters_Stand_HallMonitor = group;
}

}  // namespace schoolday::scene
