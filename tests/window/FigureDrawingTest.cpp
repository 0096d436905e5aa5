// The figures as the renderer draws them, posed by their animation states:
// read straight from the draw list, no display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "day/LevelManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "render/SceneWalk.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/content/DayContent.h"
#include "scene/Rooms.h"

namespace schoolday::testing {
namespace {

using platform::GameObject;

class FigureDrawing : public ::testing::Test {
protected:
    FigureDrawing() : runtime_(Quiet()) {}
    static platform::RuntimeOptions Quiet() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        return options;
    }

    GameObject& Pupil(const std::string& name, float x, const char* state, scene::Placement placement) {
        GameObject& root = runtime_.Scene().CreateObject("Class");
        GameObject& pupil = scene::MakeFigure(runtime_.Scene(), root, name, {x, 0.0f, 0.0f}, 0.0f,
                                              scene::StudentLook(3), placement);
        pupil.GetComponent<platform::Animator>()->Play(state);
        return pupil;
    }

    // Highest drawn point of the parts called `part` beneath `figure`.
    float Top(const render::SceneDrawList& list, const GameObject& figure, const std::string& part) {
        float top = -1e9f;
        for (const render::MeshDraw& m : list.meshes) {
            if (!m.source || m.source->Name() != part) continue;
            const GameObject* up = m.source;
            while (up && up != &figure) up = up->Parent();
            if (!up) continue;
            for (float sy : {-0.5f, 0.5f}) top = std::max(top, (m.model * glm::vec4(0.0f, sy, 0.0f, 1.0f)).y);
        }
        return top;
    }

    render::SceneDrawList Drawn() {
        render::SceneDrawList list;
        render::CollectScene(runtime_.Scene(), list);
        return list;
    }

    platform::Runtime runtime_;
};

TEST_F(FigureDrawing, ARaisedHandIsDrawnAboveTheHeadAndAWritingHandBelowIt) {
    GameObject& asking = Pupil("Asking", 0.0f, "Asking Question", scene::Placement::Seated);
    GameObject& writing = Pupil("Writing", 2.0f, "Idle Sit", scene::Placement::Seated);
    runtime_.Tick(1.0);
    const render::SceneDrawList list = Drawn();
    EXPECT_GT(Top(list, asking, "Hand"), Top(list, asking, "Skull"));
    EXPECT_LT(Top(list, writing, "Hand"), Top(list, writing, "Skull") - 0.3f);
}

// Where the parts called `part` of `figure` are drawn, in the figure's own frame.
glm::vec3 DrawnIn(const render::SceneDrawList& list, const GameObject& figure, const std::string& part) {
    const glm::mat4 toFigure = glm::inverse(figure.GetTransform().LocalToWorld());
    glm::vec3 sum{0.0f};
    int n = 0;
    for (const render::MeshDraw& m : list.meshes)
        if (m.source && m.source->Name() == part && m.source->Parent()) {
            const GameObject* up = m.source;
            while (up && up != &figure) up = up->Parent();
            if (!up) continue;
            sum += glm::vec3(toFigure * m.model[3]);
            ++n;
        }
    return n ? sum / static_cast<float>(n) : sum;
}

TEST_F(FigureDrawing, TheCheaterLeansOverAndLooksAwayWhileTheOthersWriteHeadsDown) {
    GameObject& cheater = Pupil("Cheater", 0.0f, "Cheating", scene::Placement::Seated);
    GameObject& writer = Pupil("Writer", 2.0f, "Idle Sit", scene::Placement::Seated);
    for (float t : {0.2f, 0.7f, 1.2f}) {
        runtime_.Tick(t);
        const render::SceneDrawList list = Drawn();
        const glm::vec3 cheaterHead = DrawnIn(list, cheater, "Skull"), writerHead = DrawnIn(list, writer, "Skull");
        EXPECT_GT(std::abs(cheaterHead.x - writerHead.x), 0.12f) << "at " << t << " s the cheater's head is where a writer's is";
        // The writer looks down at the paper: eyes below the middle of the head...
        EXPECT_LT(DrawnIn(list, writer, "Eye").y, writerHead.y + 0.01f);
        // ...the cheater's eyes turn away to the side, off its facing.
        const glm::vec3 look = DrawnIn(list, cheater, "Eye") - cheaterHead;
        EXPECT_GT(std::abs(look.x), std::abs(look.z) * 0.5f) << "at " << t << " s";
    }
}

// The class from the teacher's camera, as the cheater hunt and the question
// round see it: the ray that aims at each pupil's middle, head or raised
// hand meets that pupil first, with no classmate in the way.
class ClassFromTheCamera : public FigureDrawing {
protected:
    void SetUp() override {
        GameObject& level = runtime_.Scene().CreateObject("Level_1");
        driver_ = &level.AddComponent<LevelManager>();
        scene::BuildClassroom(runtime_.Scene(), level, day_);
        scene::BuildTestClass(runtime_.Scene(), level, *driver_);
        scene::BuildSeatedClass(runtime_.Scene(), level, *driver_, day_);
    }

    // What a ray from `eye` through the point `local` of `pupil` hits first, by name.
    std::string FirstHit(glm::vec3 eye, const GameObject& pupil, glm::vec3 local) {
        const glm::vec3 target = glm::vec3(pupil.GetTransform().LocalToWorld() * glm::vec4(local, 1.0f));
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(runtime_.Scene(), {eye, target - eye}, hit) || !hit.gameObject()) return "nothing";
        return hit.gameObject()->Name();
    }

    static std::vector<platform::BoxCollider*> Boxes(const GameObject& pupil) {
        std::vector<platform::BoxCollider*> boxes;
        for (const auto& c : pupil.Components())
            if (auto* box = dynamic_cast<platform::BoxCollider*>(c.get())) boxes.push_back(box);
        return boxes;
    }

    scene::DayContent day_;
    LevelManager* driver_ = nullptr;
};

// Only shadows are see-through: a solid piece drawn blended would show
// what stands behind it, and cost a blended draw besides.
TEST_F(ClassFromTheCamera, EverythingInTheRoomsIsSolidButTheShadows) {
    scene::BuildClassroomShell(runtime_.Scene(), runtime_.Scene().CreateObject("ClassRoomWalls"));
    scene::BuildStaffRoom(runtime_.Scene(), runtime_.Scene().CreateObject("StaffRoom"));
    driver_->Character_SitChairs->SetActive(true);
    runtime_.Tick(1.0 / 60);
    const render::SceneDrawList list = Drawn();
    ASSERT_GT(list.meshes.size(), 300u);
    for (const render::MeshDraw& m : list.meshes) {
        if (m.color.a >= 1.0f) continue;
        const std::string& name = m.source->Name();
        const std::string& parent = m.source->Parent() ? m.source->Parent()->Name() : "";
        EXPECT_TRUE(name == "Shadow" || parent == "Shadow") << parent << "/" << name << " is see-through";
    }
}

// The camera where the tap to start puts it, where a wrong aim puts it
// back, and where a finished task leaves it for the next.
constexpr glm::vec3 kTeacherEyes[] = {{4.36f, -5.15f, -14.65f}, {4.36f, -4.9f, -14.65f}, {4.36f, -5.3f, -14.65f}};

TEST_F(ClassFromTheCamera, EveryPupilOfTheTestCanBeAimedAtFromTheTeachersView) {
    driver_->Characters_Sit_FindCheater->SetActive(true);
    runtime_.Tick(1.0 / 60);
    for (const GameObject* pupil : driver_->Characters_Sit_FindCheater->Children())
        for (glm::vec3 eye : kTeacherEyes) {
            const platform::BoxCollider& body = *Boxes(*pupil)[0];
            EXPECT_EQ(FirstHit(eye, *pupil, body.center), pupil->Name()) << pupil->Name() << " from y " << eye.y;
            const glm::vec3 head = body.center + glm::vec3(0.0f, body.size.y * 0.35f, -0.1f);
            EXPECT_EQ(FirstHit(eye, *pupil, head), pupil->Name()) << pupil->Name() << "'s head from y " << eye.y;
        }
}

TEST_F(ClassFromTheCamera, ATapOnARaisedHandOrTheHeadPicksThatPupilAndAHandDownTakesNoTap) {
    GameObject& group = *driver_->Character_SitChairs;
    group.SetActive(true);
    // Every other pupil puts a hand up, as the question round does.
    int n = 0;
    for (GameObject* pupil : group.Children())
        if (pupil->GetComponent<platform::Animator>()) pupil->SetTag(n++ % 2 ? "WaitForQuestion" : "QuestionAnswer");
    runtime_.Tick(1.0 / 60);
    for (const GameObject* pupil : group.Children()) {
        const auto boxes = Boxes(*pupil);
        ASSERT_EQ(boxes.size(), 2u) << pupil->Name();
        const glm::vec3 raisedHand = boxes[1]->center + glm::vec3(0.0f, boxes[1]->size.y * 0.4f, 0.0f);
        const glm::vec3 head = boxes[0]->center + glm::vec3(0.0f, boxes[0]->size.y * 0.35f, -0.1f);
        for (glm::vec3 eye : {kTeacherEyes[0], kTeacherEyes[2]}) {
            EXPECT_EQ(FirstHit(eye, *pupil, head), pupil->Name()) << pupil->Name() << "'s head from y " << eye.y;
            if (pupil->CompareTag("QuestionAnswer"))
                EXPECT_EQ(FirstHit(eye, *pupil, raisedHand), pupil->Name()) << pupil->Name() << "'s raised hand";
            else
                EXPECT_NE(FirstHit(eye, *pupil, raisedHand), pupil->Name()) << pupil->Name() << " has no hand up";
        }
    }
}

TEST_F(ClassFromTheCamera, WithEveryHandUpEachPupilsMiddleIsStillInTheClear) {
    GameObject& group = *driver_->Character_SitChairs;
    group.SetActive(true);
    for (GameObject* pupil : group.Children()) pupil->SetTag("QuestionAnswer");
    runtime_.Tick(1.0 / 60);
    for (const GameObject* pupil : group.Children())
        for (glm::vec3 eye : kTeacherEyes)
            EXPECT_EQ(FirstHit(eye, *pupil, Boxes(*pupil)[0]->center), pupil->Name()) << pupil->Name() << " from y " << eye.y;
}

// A caught cheater stands up, turns to face +z and runs off (its root
// motion carries it 9 m): the path, as wide as a pupil, meets no desk and
// no chair but the one it sat on.
TEST_F(ClassFromTheCamera, ACaughtPupilRunsOffWithoutPassingThroughDesksOrChairs) {
    driver_->Characters_Sit_FindCheater->SetActive(true);
    runtime_.Tick(1.0 / 60);
    const render::SceneDrawList list = Drawn();
    for (const GameObject* pupil : driver_->Characters_Sit_FindCheater->Children()) {
        const glm::vec3 start = pupil->GetTransform().Position();
        const std::string own = pupil->Name().substr(pupil->Name().find('_'));
        for (const render::MeshDraw& m : list.meshes) {
            const GameObject* piece = m.source->Parent();
            if (piece && piece->Name() == "Shadow") continue;
            if (!piece || (piece->Name().rfind("Desk_", 0) != 0 && piece->Name().rfind("Chair_", 0) != 0)) continue;
            // Its own chair, and the shadows flat on the floor, are no obstacle.
            if (piece->Name() == "Chair" + own || m.source->Name() == "Shadow") continue;
            glm::vec3 low(1e9f), high(-1e9f);
            for (float x : {-0.5f, 0.5f})
                for (float y : {-0.5f, 0.5f})
                    for (float z : {-0.5f, 0.5f}) {
                        const glm::vec3 corner = glm::vec3(m.model * glm::vec4(x, y, z, 1.0f));
                        low = glm::min(low, corner);
                        high = glm::max(high, corner);
                    }
            const bool across = high.x > start.x - 0.2f && low.x < start.x + 0.2f;
            const bool ahead = high.z > start.z && low.z < start.z + 9.0f;
            EXPECT_FALSE(across && ahead) << pupil->Name() << " runs through " << piece->Name() << "/" << m.source->Name();
        }
    }
}

// A pupil handing in work comes no nearer the camera than an arm's length,
// whatever it does at the front, and the next one stepping up stays behind it.
TEST_F(ClassFromTheCamera, APupilHandingInStaysAnArmsLengthFromTheCamera) {
    scene::BuildLine(runtime_.Scene(), driver_->GetGameObject(), *driver_);
    driver_->Characters_StandinLine->SetActive(true);
    runtime_.Tick(1.0 / 60);
    GameObject& first = *driver_->Students[0];
    GameObject& next = *driver_->Students[1];
    next.GetComponent<platform::Animator>()->Play("Walk");
    for (const char* state : {"Idle Stand", "Paper Throw", "SayYes", "SayNo"}) {
        first.GetComponent<platform::Animator>()->Play(state);
        for (int step = 0; step < 8; ++step) {
            runtime_.Tick(0.15);
            const render::SceneDrawList list = Drawn();
            for (const render::MeshDraw& m : list.meshes)
                for (glm::vec3 eye : kTeacherEyes)
                    for (float x : {-0.5f, 0.5f})
                        for (float y : {-0.5f, 0.5f})
                            for (float z : {-0.5f, 0.5f}) {
                                const glm::vec3 corner = glm::vec3(m.model * glm::vec4(x, y, z, 1.0f));
                                ASSERT_GT(glm::length(corner - eye), 0.6f)
                                    << m.source->Name() << " of " << state << " comes within reach of the camera";
                            }
        }
    }
}

}  // namespace
}  // namespace schoolday::testing
