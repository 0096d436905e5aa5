// The hand-in of papers, drawings and text-only papers: one student a run
// throws the work onto the desk and its checking screen opens; after the
// third student the camera turns back and the task ends.
#include <algorithm>

#include <glm/geometric.hpp>

#include "day/GameAccess.h"
#include "day/PlayerTurn.h"
#include "day/LevelManager.h"
#include "day/TaskKinds.h"
#include "platform/Runtime.h"
#include "tasks/PaperCheckScreen.h"
#include "tasks/PaperCheckScreenWithoutSprites.h"
#include "tasks/WhyLine.h"

namespace schoolday {

using platform::Ease;
using platform::Space;

namespace {
constexpr int kStudentsPerTask = 3;
const glm::vec3 kCameraAtDesk{2.0f, -5.78f, -14.7f};
const glm::vec3 kCameraFacingDesk{0.0f, 90.0f, 0.0f};
// 2.6 m back from the front of the line, a little below eye height and
// looking a little down: feet to head of the student in view.
const glm::vec3 kCameraFramingHandIn{5.8f, -5.35f, -14.65f};
const glm::vec3 kCameraFramingAngles{8.0f, -90.0f, 0.0f};
constexpr float kFramingSeconds = 0.8f;
// The throw takes its second: the paper leaves the hand after kBeforeSlide.
constexpr double kThrowSeconds = 1.0;
constexpr double kBeforeSlide = 0.35;
constexpr float kSlideSeconds = 0.55f;

// A drawing fills the box the card gives it, its shape kept, so it is as
// big as the card allows however few pixels it was drawn with.
void FitToBox(platform::RawImage& picture) {
    const auto& texture = picture.texture;
    if (!texture || texture->width <= 0 || texture->height <= 0) return;
    const glm::vec2 box = picture.size;
    const float scale = std::min(box.x / static_cast<float>(texture->width), box.y / static_cast<float>(texture->height));
    picture.size = glm::vec2(static_cast<float>(texture->width), static_cast<float>(texture->height)) * scale;
}
}  // namespace

platform::Routine LevelManager::SetPaper() { return HandIn(GamePlayTaskState::CheckPapers); }
platform::Routine LevelManager::SetDrawing() { return HandIn(GamePlayTaskState::CheckDrawing); }
platform::Routine LevelManager::SetPaperWithoutSprites() { return HandIn(GamePlayTaskState::CheckPapersWithoutSprites); }

platform::GameObject* LevelManager::NextInLine() const {
    const std::size_t next = static_cast<std::size_t>(studentNo) + 1;
    return next < kStudentsPerTask && next < Students.size() ? Students[next].Get() : nullptr;
}

platform::Routine LevelManager::HandIn(GamePlayTaskState kind) {
    if (studentNo >= kStudentsPerTask) {
        EndHandInTask(kind);
        co_return;
    }
    const std::size_t index = static_cast<std::size_t>(studentNo);
    // A handle: the student may be gone (Home) when the throw is over.
    const ObjectRef student = index < Students.size() ? Students[index] : ObjectRef();
    if (!student) {
        GetWorld().GetLog().Error("Level " + GetGameObject().Name() + " has no student " + std::to_string(studentNo) +
                                  " to hand in work; the task ends");
        studentNo = kStudentsPerTask;
        EndHandInTask(kind);
        co_return;
    }
    PlayerWatches();
    FrameTheHandIn();
    SetRootMotion(student.Get(), false);
    PlayAnimation(student.Get(), "Paper Throw");
    co_await platform::Seconds(kBeforeSlide);

    // The paper slides from the hand onto the desk before the screen opens.
    auto* holder = student ? student->GetComponent<PaperAndDrawingStudent>() : nullptr;
    const ObjectRef paper = holder ? holder->Paper : ObjectRef();
    const glm::vec3 held = paper ? paper->GetTransform().LocalPosition() : glm::vec3(0.0f);
    if (paper && GamePlayCam) {
        const glm::vec3 from = paper->GetTransform().Position();
        glm::vec3 towards = GamePlayCam->GetTransform().Position() - from;
        towards.y = 0.0f;
        if (glm::length(towards) > 0.01f) towards = glm::normalize(towards);
        platform::Runtime::Current().Tweens().Move(*paper, from + towards * 1.0f + glm::vec3(0.0f, -0.1f, 0.0f),
                                                   kSlideSeconds, Ease::OutQuart);
    }
    co_await platform::Seconds(kThrowSeconds - kBeforeSlide);

    if (!student) co_return;
    if (paper) {
        paper->SetActive(false);
        // Back in the hand, for when the work is handed back.
        paper->GetTransform().SetLocalPosition(held);
    }
    const ObjectRef& screenTemplate = this->*KindOf(kind).screen;
    if (!screenTemplate) co_return;
    platform::GameObject& screen = GetWorld().Instantiate(*screenTemplate, GetGameObject());
    FillPaperScreen(screen, kind);
    AskPlayer();
}

// The camera eases back from the desk until the student handing in stands
// whole in the view, the class at its desks behind.
void LevelManager::FrameTheHandIn() {
    if (!GamePlayCam) return;
    auto& tweens = platform::Runtime::Current().Tweens();
    tweens.Move(*GamePlayCam, kCameraFramingHandIn, kFramingSeconds, Ease::OutQuart, Space::Local);
    tweens.Rotate(*GamePlayCam, kCameraFramingAngles, kFramingSeconds, Ease::OutQuart, Space::Local);
}

void LevelManager::FillPaperScreen(platform::GameObject& screen, GamePlayTaskState kind) {
    const std::size_t index = static_cast<std::size_t>(studentNo);
    if (kind == GamePlayTaskState::CheckPapersWithoutSprites) {
        auto* sheet = screen.GetComponent<PaperCheckScreenWithoutSprites>();
        if (!sheet || index >= SinglePaperWithoutSprites.size()) return;
        const auto& questions = SinglePaperWithoutSprites[index].PaperQuestionWithoutSprites;
        for (std::size_t k = 0; k < questions.size() && k < sheet->paperCheckQuestionWithoutSprites.size(); ++k) {
            auto& row = sheet->paperCheckQuestionWithoutSprites[k];
            if (row.QuestionDescription) row.QuestionDescription->text = questions[k].QuestionDescription;
            if (row.QuestionAnswerDescription) row.QuestionAnswerDescription->text = questions[k].QuestionAnswerDescription;
            row.RightAnswer = questions[k].RightAnswer;
            row.Why = WhyLine(questions[k].Why, MadeAnswerLine(questions[k].QuestionAnswerDescription, row.RightAnswer));
        }
        return;
    }
    auto* sheet = screen.GetComponent<PaperCheckScreen>();
    const auto& papers = kind == GamePlayTaskState::CheckPapers ? paperQuestions : drawingPapers;
    if (!sheet || index >= papers.size()) return;
    const auto& questions = papers[index].paperQuestions;
    for (std::size_t k = 0; k < questions.size() && k < sheet->paperCheckQuestions.size(); ++k) {
        auto& row = sheet->paperCheckQuestions[k];
        if (row.QuestionImage) {
            row.QuestionImage->texture = questions[k].QuestionImage ? questions[k].QuestionImage->texture : nullptr;
            if (kind == GamePlayTaskState::CheckDrawing) FitToBox(*row.QuestionImage);
        }
        if (row.QuestionDiscription) row.QuestionDiscription->text = questions[k].QuestionDescription;
        row.RightAnswer = questions[k].RightAnswer;
        const std::string shown = PictureWords(CustomModals::PictureName(questions[k].QuestionImage));
        row.Why = WhyLine(questions[k].Why, MadeAnswerLine(shown, row.RightAnswer));
    }
}

void LevelManager::EndHandInTask(GamePlayTaskState kind) {
    studentNo = 0;
    if (GamePlayCam) {
        auto& tweens = platform::Runtime::Current().Tweens();
        tweens.Move(*GamePlayCam, kCameraAtDesk, 0.1f, kind == GamePlayTaskState::CheckPapers ? Ease::InSine : Ease::Linear,
                    Space::Local);
        tweens.Rotate(*GamePlayCam, kCameraFacingDesk, 0.1f, Ease::InSine, Space::Local);
    }
    EndTask();
}

}  // namespace schoolday
