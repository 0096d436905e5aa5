// The character groups of a classroom: the class sitting a test, the class
// answering questions, and the students standing in line to hand in work.
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRig.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/SpriteRenderer.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/RaisedHandReach.h"
#include "scene/content/DayContent.h"
#include "scene/content/GameContent.h"
#include "tasks/FindCheaterController.h"
#include "tasks/QuestionAnswerController.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/Student.h"
#include "tasks/TaskRecords.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
// Pupils face the front of the room (+x), where the teacher stands.
constexpr float kFacingFront = 90.0f;
// Waiting pupils face the front of the queue (+z).
constexpr float kFacingQueue = 0.0f;
// Where the line stands: 1.15 m short of the camera at x = 4.36.
constexpr float kHandInX = 3.2f;

GameObject& Group(platform::World& world, GameObject& level, const std::string& name) {
    GameObject& group = world.CreateObject(name, &level);
    group.SetActive(false);
    return group;
}

GameObject& SeatedPupil(platform::World& world, GameObject& group, int seat, int look) {
    GameObject& pupil = MakeStudent(world, group, "Student_" + std::to_string(seat + 1), SeatPosition(seat),
                                    kFacingFront, look, Placement::Seated);
    pupil.GetComponent<platform::Animator>()->Play("Idle Sit");
    return pupil;
}

// The space the right arm takes when raised, half out of the chair: from
// the shoulder to a little over the hand (see RaisedHandReach).
void AddHandReach(GameObject& pupil, float height) {
    namespace rig = platform::rig;
    const rig::Proportions p = rig::ProportionsOf(height);
    const float shoulder = p.hip - 0.55f * rig::kSeatDrop + 0.03f + p.shoulder;
    const float reach = p.upperArm + p.foreArm + 0.12f;
    auto& hand = pupil.AddComponent<platform::BoxCollider>();
    hand.center = {0.24f, shoulder + reach * 0.5f, 0.05f};
    hand.size = {0.2f, reach, 0.24f};
    pupil.AddComponent<RaisedHandReach>().Reach = &hand;
}

// What shows a pupil is cheating, over their head while the bout lasts: a
// bright exclamation mark with a few sparks round it, and, for notes passed
// under the desk, a folded note in the hand held out to the side.
GameObject& CheatingCue(platform::World& world, GameObject& pupil, float height, bool note) {
    GameObject& effect = world.CreateObject("CheatingParticles", &pupil);
    const float over = height - platform::rig::kSeatDrop + 0.32f;
    effect.GetTransform().SetLocalPosition({0.0f, over, 0.0f});
    auto& sparks = effect.AddComponent<platform::ParticleEffect>();
    sparks.color = {1.0f, 0.85f, 0.25f, 1};
    sparks.burstCount = 8;
    // Above one: it glows, whichever way the light falls.
    constexpr glm::vec4 kAlert{1.35f, 0.62f, 0.12f, 1.0f};
    MakeProp(world, effect, "Mark", {0.0f, 0.12f, 0.0f}, {0.1f, 0.3f, 0.1f}, kAlert, platform::PrimitiveMesh::Capsule);
    MakeProp(world, effect, "Dot", {0.0f, -0.1f, 0.0f}, glm::vec3(0.1f), kAlert, platform::PrimitiveMesh::Sphere);
    if (note) {
        GameObject& folded = MakeProp(world, effect, "Note", {-0.36f, -over + 0.62f, 0.1f}, {0.14f, 0.02f, 0.1f},
                                      {0.98f, 0.95f, 0.70f, 1});
        folded.GetTransform().SetLocalEulerAngles({0.0f, 25.0f, 10.0f});
    }
    effect.SetActive(false);
    return effect;
}
}  // namespace

void BuildTestClass(platform::World& world, GameObject& level, LevelManager& driver) {
    GameObject& group = Group(world, level, "Characters_Sit_FindCheater");
    auto& controller = group.AddComponent<FindCheaterController>();
    controller.SetEnabled(false);
    for (int seat = 0; seat < kSeatedPupils; ++seat) {
        GameObject& pupil = SeatedPupil(world, group, seat, seat);
        pupil.SetTag("NotCheater");
        // A peek goes to the neighbour's side: on the window side of the
        // room (the first of each row) the neighbour is on the left.
        pupil.GetComponent<platform::Animator>()->mirror = seat % 3 == 0;
        auto& effects = pupil.AddComponent<StudentCheatingParticles>();
        // A peek at the neighbour's paper, or notes passed under the desk.
        const float height = StudentLook(seat).height;
        effects.CheatingParticles.push_back(CheatingCue(world, pupil, height, false));
        effects.CheatingParticles.push_back(CheatingCue(world, pupil, height, true));
        controller.StudentsInClass.push_back(pupil);
    }
    driver.Characters_Sit_FindCheater = group;
}

void BuildSeatedClass(platform::World& world, GameObject& level, LevelManager& driver, const DayContent& day) {
    GameObject& managerObject = world.CreateObject("QuestionAnswerManager", &level);
    auto& manager = managerObject.AddComponent<QuestionAnswerManager>();
    manager.CorrectAnswerSprite_Q1 = day.correctAnswerQ1;
    manager.CorrectAnswerSprite_Q2 = day.correctAnswerQ2;

    GameObject& group = Group(world, level, "Character_SitChairs");
    auto& controller = group.AddComponent<QuestionAnswerController>();
    for (int seat = 0; seat < kSeatedPupils; ++seat) {
        GameObject& pupil = SeatedPupil(world, group, seat, seat + 2);
        pupil.SetTag("WaitForQuestion");
        AddHandReach(pupil, StudentLook(seat + 2).height);
        auto& record = pupil.AddComponent<Student>();
        // The raised arm itself shows the hand is up: the arrow the game
        // shows with it draws nothing of its own.
        GameObject& arrow = world.CreateObject("Arrow", &pupil);
        arrow.GetTransform().SetLocalPosition({0.25f, 1.6f, 0.05f});
        arrow.SetActive(false);
        GameObject& answer = world.CreateObject("Answer", &pupil);
        answer.GetTransform().SetLocalPosition({0.0f, 1.45f, 0.0f});
        auto& picture = answer.AddComponent<platform::SpriteRenderer>();
        // Held at the head, the picture would be hidden by it: the question
        // screen shows it in a bubble over the scene instead.
        picture.SetEnabled(false);
        answer.SetActive(false);
        record.Arrow = arrow;
        record.Answer = answer;
        controller.Arrows.push_back(arrow);
        manager.AnswerSprites.push_back(picture);
    }
    driver.Character_SitChairs = group;
}

void BuildLine(platform::World& world, GameObject& level, LevelManager& driver) {
    GameObject& group = Group(world, level, "Characters_StandinLine");
    // The first in line stands an arm's length and a little before the
    // teacher's camera, clear of its near plane whatever the pose; the others
    // wait behind, one walk (1.2 m) apart, so each steps up into the place
    // just left.
    for (int place = 0; place < 3; ++place) {
        const glm::vec3 feet{kHandInX, kFloorY, -14.65f - 1.2f * static_cast<float>(place)};
        GameObject& pupil = MakeStudent(world, group, "Student_" + std::to_string(place + 1), feet,
                                        place == 0 ? kFacingFront : kFacingQueue, place + 7);
        pupil.GetComponent<platform::Animator>()->Play("Idle Stand");
        auto& holder = pupil.AddComponent<PaperAndDrawingStudent>();
        // Held up in front, in both hands.
        holder.Paper = MakeProp(world, pupil, "Paper", {0.0f, 0.72f, 0.2f}, {0.26f, 0.34f, 0.01f}, {1, 1, 1, 1});
        driver.Students.push_back(pupil);
    }
    driver.Characters_StandinLine = group;
}

}  // namespace schoolday::scene
