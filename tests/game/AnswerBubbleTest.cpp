// The answer a student shows in the question round: on every day, from
// every seat, for every picture of the day and from every pose the classroom
// camera takes, the player sees the whole picture, and it floats over the
// student who gives it.
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/camera/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "tasks/AnswerBubble.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/QuestionsAskScreen.h"
#include "tasks/Student.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {
constexpr int kDays = 20;

struct Pose {
    const char* name;
    glm::vec3 position, angles;
};
// Where the classroom camera stands during a round: as authored, after the
// tap to start brings it forward, and after a task complete screen.
const Pose kPoses[] = {
    {"by the board", {6.4f, -5.0f, -14.65f}, {0.0f, -90.0f, 0.0f}},
    {"brought forward", {4.36f, -5.15f, -14.65f}, {0.0f, -90.0f, 0.0f}},
    {"after a task", {4.36f, -5.3f, -14.65f}, {0.0f, -90.0f, 0.0f}},
};
const glm::vec2 kWindows[] = {{1280, 720}, {800, 600}, {2340, 1080}, {844, 390}};

std::vector<CustomModals::Picture> PicturesOf(const LevelManager& level, const QuestionAnswerManager& manager) {
    std::vector<CustomModals::Picture> pictures{manager.CorrectAnswerSprite_Q1, manager.CorrectAnswerSprite_Q2};
    for (const auto& round : level.singleQuestions)
        for (const auto& question : round.AskTheClassQuestions)
            pictures.insert(pictures.end(), question.AnswerSpritesToChange.begin(), question.AnswerSpritesToChange.end());
    std::erase_if(pictures, [](const CustomModals::Picture& p) { return !p || !p->texture; });
    return pictures;
}
}  // namespace

class AnswerPicture : public GameTest {};

TEST_F(AnswerPicture, IsSeenWholeAboveItsStudentOnEveryDayFromEverySeatAndPose) {
    ReachMainMenu();
    StartDay();
    auto& ui = Rt().Ui();
    int checked = 0;
    for (int day = 0; day < kDays; ++day) {
        Store().SetInt("CurrentLevel", day);
        Gameplay().SpawnLevel();
        Do("frames 1");
        LevelManager* level = Level();
        ASSERT_NE(level, nullptr);
        auto* manager = QuestionAnswerManager::questionAnswerManager.Get();
        if (!level->ContainQuestion || !manager) continue;
        level->Character_SitChairs->SetActive(true);
        auto& screenObject = Rt().Scene().Instantiate(*level->Question_Ask, level->GetGameObject());
        auto& screen = *screenObject.GetComponent<QuestionsAskScreen>();
        auto& bubble = *screenObject.GetComponent<AnswerBubble>();
        Do("frames 1");
        const auto pictures = PicturesOf(*level, *manager);
        ASSERT_FALSE(pictures.empty()) << "day " << day;
        platform::Camera& camera = *level->GamePlayCam->GetComponent<platform::Camera>();

        for (const Pose& pose : kPoses) {
            level->GamePlayCam->GetTransform().SetLocalPosition(pose.position);
            level->GamePlayCam->GetTransform().SetLocalEulerAngles(pose.angles);
            for (const glm::vec2 window : kWindows) {
                ui.SetScreenSize(window);
                for (platform::GameObject* pupil : level->Character_SitChairs->Children()) {
                    auto* record = pupil->GetComponent<Student>();
                    if (!record) continue;
                    screen.CurrentStudent = pupil;
                    record->Answer->SetActive(true);
                    for (const auto& picture : pictures) {
                        record->Answer->GetComponent<platform::SpriteRenderer>()->sprite = picture;
                        bubble.Refresh();
                        const platform::RawImage* shown = bubble.ShownPicture();
                        ASSERT_NE(shown, nullptr);
                        SCOPED_TRACE("day " + std::to_string(day) + ", " + pupil->Name() + ", " + picture->name + ", " +
                                     pose.name + ", " + std::to_string(int(window.x)) + "x" +
                                     std::to_string(int(window.y)));
                        EXPECT_GE(ui.SeenFraction(Rt().Scene(), *shown), 0.98f);
                        // Over the head it belongs to, whenever the camera sees that head.
                        const platform::Rect rect = ui.ScreenRectOf(*shown);
                        const glm::vec3 head = camera.WorldToScreenPoint(
                            record->Answer->GetTransform().Position() + glm::vec3(0, 0.5f, 0), window);
                        if (head.z > 0 && head.x >= 0 && head.x <= window.x) {
                            EXPECT_GE(head.x, rect.min.x - 20.0f);
                            EXPECT_LE(head.x, rect.max.x + 20.0f);
                        }
                        ++checked;
                    }
                    record->Answer->SetActive(false);
                }
            }
        }
        ui.SetScreenSize({1280, 720});
        Rt().Scene().DestroyImmediate(screenObject);
    }
    EXPECT_GT(checked, 0) << "no day has a question round";
}

}  // namespace schoolday::testing
