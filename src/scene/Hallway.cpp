// A level's hallway: lockers along the walls, the hallway camera, and the
// three students, each standing where their misbehaviour is seen from the
// camera pose of their record. The group (camera included) moves with the
// class taken for the day.
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/content/DayContent.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
// Where the hallway begins, relative to the hallway group; the camera walks
// from here in its local space.
const glm::vec3 kHallwayStart{7.6f, -5.2f, -2.0f};
constexpr float kFloorBelowCamera = -1.6f;
constexpr float kStudentDistance = 2.6f;
constexpr glm::vec4 kLocker{0.45f, 0.62f, 0.78f, 1.0f};
constexpr glm::vec4 kWall{0.93f, 0.90f, 0.82f, 1.0f};
}  // namespace

void BuildHallway(platform::World& world, GameObject& level, LevelManager& driver, const DayContent& day) {
    GameObject& group = world.CreateObject("Characters_Stand_HallMonitor", &level);
    group.SetActive(false);
    GameObject& hallway = world.CreateObject("Hallway", &group);
    hallway.GetTransform().SetLocalPosition(kHallwayStart);

    for (int i = 0; i < 8; ++i) {
        const float z = 2.0f * static_cast<float>(i);
        MakeProp(world, hallway, "Locker", {-2.2f, -0.7f, z}, {0.5f, 1.8f, 0.9f}, kLocker);
        MakeProp(world, hallway, "Locker", {2.2f, -0.7f, z}, {0.5f, 1.8f, 0.9f}, kLocker);
    }
    MakeProp(world, hallway, "EndWall", {0.0f, -0.2f, 17.0f}, {5.0f, 3.0f, 0.2f}, kWall);
    MakeProp(world, hallway, "Floor", {0.0f, kFloorBelowCamera - 0.05f, 7.5f}, {5.0f, 0.1f, 20.0f},
             {0.70f, 0.70f, 0.74f, 1.0f});
    MakeProp(world, hallway, "LeftWall", {-2.5f, -0.1f, 7.5f}, {0.1f, 3.0f, 20.0f}, kWall);
    MakeProp(world, hallway, "RightWall", {2.5f, -0.1f, 7.5f}, {0.1f, 3.0f, 20.0f}, kWall);
    MakeProp(world, hallway, "Ceiling", {0.0f, 1.4f, 7.5f}, {5.0f, 0.1f, 20.0f}, {0.98f, 0.97f, 0.93f, 1.0f});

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
