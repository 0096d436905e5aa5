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
    GameObject& pupil = MakeFigure(world, group, "Student_" + std::to_string(seat + 1), SeatPosition(seat),
                                   kFacingFront, StudentLook(look), Placement::Seated);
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

GameObject& Effect(platform::World& world, GameObject& pupil, const std::string& name, glm::vec4 color, glm::vec3 at) {
    GameObject& effect = world.CreateObject(name, &pupil);
    effect.GetTransform().SetLocalPosition(at);
    effect.AddComponent<platform::ParticleEffect>().color = color;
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
        auto& effects = pupil.AddComponent<StudentCheatingParticles>();
        // A peek at the neighbour's paper, or notes passed under the desk.
        effects.CheatingParticles.push_back(Effect(world, pupil, "CheatingParticles", {1.0f, 0.85f, 0.2f, 1}, {0, 1.3f, 0}));
        effects.CheatingParticles.push_back(Effect(world, pupil, "CheatingParticles", {0.6f, 0.9f, 1.0f, 1}, {-0.4f, 0.7f, 0}));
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
        GameObject& pupil = MakeFigure(world, group, "Student_" + std::to_string(place + 1), feet,
                                       place == 0 ? kFacingFront : kFacingQueue, StudentLook(place + 7));
        pupil.GetComponent<platform::Animator>()->Play("Idle Stand");
        auto& holder = pupil.AddComponent<PaperAndDrawingStudent>();
        // Held up in front, in both hands.
        holder.Paper = MakeProp(world, pupil, "Paper", {0.0f, 0.72f, 0.2f}, {0.26f, 0.34f, 0.01f}, {1, 1, 1, 1});
        driver.Students.push_back(pupil);
    }
    driver.Characters_StandinLine = group;
}

}  // namespace schoolday::scene
