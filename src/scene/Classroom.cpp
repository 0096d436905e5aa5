// A level's classroom: the board at the front (large x) with the day's
// subject in chalk, the teacher's desk before it, the pupils' desks and
// chairs facing them (towards +x); and the classroom camera, which looks at
// the class from the front (towards -x) and turns towards the board at the
// end of a task.
#include "day/TaskKinds.h"
#include "platform/animation/FigureRig.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "scene/ClassLooks.h"
#include "scene/Figures.h"
#include "scene/Furniture.h"
#include "scene/LevelParts.h"
#include "scene/content/DayContent.h"
#include "tasks/SmoothMouseLook.h"

namespace schoolday::scene {

namespace {
// Pupils face the front of the room (+x).
constexpr float kFacingFront = 90.0f;
}  // namespace

// Seats of the class, shared by the seated groups: where each pupil's feet
// are, in two rows of three facing the camera by the board. The back row
// sits on a platform and is set off sideways from the front one, so from
// the camera every pupil shows between or above the pupils in front. Each
// row slants, every seat half a metre nearer the front than the one on its
// window side: a caught pupil runs off towards the door (+z) along a clear
// path, past the desks beside it rather than through them.
glm::vec3 SeatPosition(int seat) {
    static constexpr float kFrontX[] = {1.3f, 1.8f, 2.3f};
    static constexpr float kBackX[] = {-1.0f, -0.5f, 0.0f};
    static constexpr float kFrontZ[] = {-16.05f, -14.65f, -13.25f};
    static constexpr float kBackZ[] = {-16.8f, -15.6f, -13.7f};
    const int column = seat % 3;
    if ((seat / 3) % 2 == 0) return {kFrontX[column], kFloorY, kFrontZ[column]};
    return {kBackX[column], kFloorY + kRiser, kBackZ[column]};
}

float SeatTop() {
    // Where the thighs of a middle-sized pupil rest, seated.
    return platform::rig::ProportionsOf(1.4f).hip - platform::rig::kSeatDrop - 0.065f;
}

std::string_view BoardSubject(const DayContent& day) {
    for (auto task : day.tasks)
        if (const std::string_view word = KindOf(task).boardWord; !word.empty()) return word;
    static constexpr std::string_view kSubjects[] = {"MATHS", "SCIENCE", "HISTORY", "ENGLISH", "GEOGRAPHY", "MUSIC"};
    return kSubjects[static_cast<std::size_t>(day.index) % std::size(kSubjects)];
}

void BuildClassroom(platform::World& world, GameObject& level, const DayContent& day) {
    GameObject& room = world.CreateObject("Classroom", &level);
    Chalkboard(world, room, {7.48f, kFloorY + 1.75f, -14.65f}, -90.0f, {3.6f, 1.3f}, BoardSubject(day));
    TeacherDesk(world, room, {5.9f, kFloorY, -13.2f}, -90.0f);
    // The platform under the back row, with a step along its front.
    MakeProp(world, room, "Platform", {-0.3f, kFloorY + kRiser * 0.5f, -14.65f}, {2.4f, kRiser, 8.7f},
             {0.70f, 0.56f, 0.40f, 1.0f});
    MakeProp(world, room, "PlatformEdge", {0.91f, kFloorY + kRiser - 0.02f, -14.65f}, {0.04f, 0.04f, 8.7f},
             {0.50f, 0.68f, 0.58f, 1.0f});
    // The desks and chairs grow with the students of the class.
    auto& looks = ClassLooks::Of(level);
    for (int seat = 0; seat < 6; ++seat) {
        const DeskAndChair place = PupilDesk(world, room, std::to_string(seat + 1), SeatPosition(seat), kFacingFront, SeatTop());
        looks.Grown.push_back(place.desk);
        looks.Grown.push_back(place.chair);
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
