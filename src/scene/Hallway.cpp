// A level's hallway: lockers, classroom doors and a notice board along the
// walls, lamps in the ceiling, the hallway camera, and the three students,
// each standing where their misbehaviour is seen from the camera pose of
// their record. The group (camera included) moves with the class taken for
// the day.
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "scene/ClassLooks.h"
#include "scene/Figures.h"
#include "scene/Furniture.h"
#include "scene/LevelParts.h"
#include "scene/content/DayContent.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::PrimitiveMesh;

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
constexpr glm::vec4 kCeiling{1.25f, 1.22f, 1.15f, 1.0f};

// One side of the hallway, `side` -1 (x < 0) or 1: lockers, then a door,
// over and again, with a notice board part way along. The lockers stand
// with their backs to the wall.
void Side(platform::World& world, GameObject& hallway, float side) {
    const float f = kFloorBelowCamera;
    const float wall = 2.5f * side;
    const float facing = side < 0 ? 90.0f : -90.0f;
    const float shift = side < 0 ? 0.0f : 3.0f;
    for (int bay = 0; bay < 3; ++bay) {
        const float z = -1.0f + 6.0f * static_cast<float>(bay) + shift;
        Lockers(world, hallway, {wall + 0.01f * side, f, z}, facing, 5, (bay + static_cast<int>(shift)) % 2 ? kRedLocker : kLocker);
        Door(world, hallway, "ClassroomDoor", {wall - 0.01f * side, f, z + 3.0f}, facing, kDoor);
    }
    if (side < 0) NoticeBoard(world, hallway, {wall - 0.01f * side, f + 1.55f, 17.2f - 3.0f}, facing, {1.4f, 0.8f});
    else Poster(world, hallway, {wall - 0.01f * side, f + 1.5f, -1.8f}, facing, {0.7f, 0.9f}, 2);
}

struct HallwayLook {
    const char* name;
    WallPaint paint;
    glm::vec4 floor;
    glm::vec4 runner;
};
// Each class's hallway in its own colours, matching its classroom.
constexpr HallwayLook kLooks[] = {
    {"PrimaryHallway", {{0.99f, 0.91f, 0.64f, 1}, {0.97f, 0.64f, 0.48f, 1}, {0.86f, 0.46f, 0.36f, 1}},
     {0.74f, 0.74f, 0.78f, 1}, {0.45f, 0.65f, 0.88f, 1}},
    {"HighSchoolHallway", {{0.85f, 0.89f, 0.93f, 1}, {0.46f, 0.57f, 0.72f, 1}, {0.32f, 0.40f, 0.55f, 1}},
     {0.66f, 0.70f, 0.68f, 1}, {0.50f, 0.56f, 0.54f, 1}},
    {"CollegeHallway", {{0.95f, 0.93f, 0.88f, 1}, {0.64f, 0.46f, 0.32f, 1}, {0.45f, 0.30f, 0.20f, 1}},
     {0.76f, 0.70f, 0.62f, 1}, {0.36f, 0.50f, 0.54f, 1}},
    {"UniversityHallway", {{0.91f, 0.87f, 0.80f, 1}, {0.50f, 0.34f, 0.24f, 1}, {0.36f, 0.24f, 0.16f, 1}},
     {0.62f, 0.50f, 0.42f, 1}, {0.58f, 0.34f, 0.30f, 1}},
};

// The walls, floor and ceiling of one class's hallway, and what hangs in
// it that no other has.
void HallwayShell(platform::World& world, GameObject& look, const HallwayLook& paint, int classIndex) {
    const float f = kFloorBelowCamera;
    MakeProp(world, look, "Floor", {0.0f, f - 0.05f, 7.5f}, {5.0f, 0.1f, 20.0f}, paint.floor);
    // A runner of darker tiles (or carpet) down the middle.
    MakeProp(world, look, "Runner", {0.0f, f + 0.003f, 7.5f}, {1.4f, 0.006f, 20.0f}, paint.runner);
    MakeProp(world, look, "Ceiling", {0.0f, f + kHeight + 0.05f, 7.5f}, {5.0f, 0.1f, 20.0f}, kCeiling);
    for (float side : {-1.0f, 1.0f})
        PaintedWall(world, look, side < 0 ? "LeftWall" : "RightWall", {2.55f * side, f + kHeight * 0.5f, 7.5f},
                    {0.1f, kHeight, 20.0f}, kHeight, {-side, 0.0f, 0.0f}, paint.paint);
    PaintedWall(world, look, "EndWall", {0.0f, f + kHeight * 0.5f, 17.5f}, {5.0f, kHeight, 0.1f}, kHeight,
                {0.0f, 0.0f, -1.0f}, paint.paint);
    PaintedWall(world, look, "StartWall", {0.0f, f + kHeight * 0.5f, -2.5f}, {5.0f, kHeight, 0.1f}, kHeight,
                {0.0f, 0.0f, 1.0f}, paint.paint);
    // Above the lockers: the pupils' drawings, pennants, a banner of the
    // college, portraits of the university's professors.
    for (int k = 0; k < 5; ++k) {
        const float side = k % 2 ? 1.0f : -1.0f;
        const glm::vec3 at{2.49f * side, f + 2.35f, 0.5f + 3.4f * static_cast<float>(k)};
        const float facing = side < 0 ? 90.0f : -90.0f;
        if (classIndex == 3) {
            GameObject& portrait = Piece(world, look, "Portrait", at, facing);
            MakeProp(world, portrait, "Frame", {0.0f, 0.0f, 0.015f}, {0.5f, 0.62f, 0.03f}, {0.80f, 0.62f, 0.25f, 1});
            MakeProp(world, portrait, "Face", {0.0f, 0.02f, 0.035f}, {0.2f, 0.26f, 0.01f}, {0.90f, 0.74f, 0.60f, 1},
                     PrimitiveMesh::Sphere);
            MakeProp(world, portrait, "Coat", {0.0f, -0.22f, 0.035f}, {0.36f, 0.16f, 0.01f}, {0.25f, 0.25f, 0.30f, 1});
        } else if (classIndex == 0) {
            Poster(world, look, at, facing, {0.5f, 0.4f}, k + 2);
        } else {
            const glm::vec4 colour = classIndex == 1 ? glm::vec4{0.25f, 0.40f, 0.70f, 1} : glm::vec4{0.62f, 0.20f, 0.26f, 1};
            GameObject& pennant = Piece(world, look, "Pennant", at, facing);
            GameObject& cloth = MakeProp(world, pennant, "Cloth", {0.0f, 0.0f, 0.02f}, {0.42f, 0.42f, 0.01f}, colour);
            cloth.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
            MakeProp(world, pennant, "Stripe", {0.0f, 0.0f, 0.03f}, {0.45f, 0.06f, 0.01f}, {0.98f, 0.85f, 0.40f, 1});
        }
    }
}
}  // namespace

void BuildHallway(platform::World& world, GameObject& level, LevelManager& driver, const DayContent& day) {
    GameObject& group = world.CreateObject("Characters_Stand_HallMonitor", &level);
    group.SetActive(false);
    GameObject& hallway = world.CreateObject("Hallway", &group);
    hallway.GetTransform().SetLocalPosition(kHallwayStart);
    // The group stands elsewhere for each class; its hallway stays beside
    // the classroom, clear of it, for every class.
    auto& levelLooks = ClassLooks::Of(level);
    levelLooks.Kept.push_back(hallway);
    levelLooks.KeptAt.push_back(kHallwayStart);
    auto& looks = hallway.AddComponent<ClassLooks>();
    for (int k = 0; k < ClassLooks::kClasses; ++k) {
        GameObject& look = world.CreateObject(kLooks[k].name, &hallway);
        look.SetActive(k == 0);
        HallwayShell(world, look, kLooks[k], k);
        looks.Looks.push_back(look);
    }

    const float f = kFloorBelowCamera;
    for (int lamp = 0; lamp < 6; ++lamp)
        CeilingLamp(world, hallway, {0.0f, f + kHeight, -1.0f + 3.3f * static_cast<float>(lamp)}, {0.4f, 1.3f});
    Side(world, hallway, -1.0f);
    Side(world, hallway, 1.0f);
    Window(world, hallway, "EndWindow", {0.0f, f + 1.7f, 17.44f}, 180.0f, {1.8f, 1.2f}, 0);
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
        GameObject& student = MakeStudent(world, hallway, "HallStudent_" + std::to_string(s + 1), feet, yaw,
                                          static_cast<int>(s) + 11);
        student.GetComponent<platform::Animator>()->Play("Idle Stand");
        driver.HallStudents.push_back(student);
    }
    driver.Characters_Stand_HallMonitor = group;
}

}  // namespace schoolday::scene
