/*
 * Runs one question from the tap on a raised hand to the player's verdict. WaitForAnswer polls for
 * a tap, closes selection through ChooseStudent, stands the student up and stores in studentAnswer
 * whether the answer is right, which the Yes and No buttons then judge. A correct No leads to
 * WaitForResult, which raises hands again and reopens selection; the other outcomes lead to
 * WaitForQuestionDestroy, which reports the step and removes the screen. The controller is looked
 * up anew at each use, since the class can go away during a wait.
 */
#include "tasks/QuestionsAskScreen.h"

#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"
#include "tasks/AnswerBubble.h"
#include "tasks/QuestionAnswerController.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/Student.h"
#include "tasks/TaskHost.h"
#include "tasks/WhyLine.h"

namespace schoolday {

using platform::GameObject;

namespace {
// The closing student's cheer and sitting down.
constexpr double kCheerSeconds = 1.1;
constexpr double kSitSeconds = 1.0;

QuestionAnswerController* Controller() {
    auto* manager = QuestionAnswerManager::questionAnswerManager.Get();
    return manager ? manager->questionAnswerController.Get() : nullptr;
}
bool TapDetectionOn() {
    auto* manager = QuestionAnswerManager::questionAnswerManager.Get();
    return manager && manager->raycast;
}
}  // namespace

void QuestionsAskScreen::OnStart() {
    // Set before the routine starts, because WaitForAnswer tests this flag ahead of its first wait
    // and would end if it were off.
    if (auto* manager = QuestionAnswerManager::questionAnswerManager.Get()) manager->raycast = true;
    if (YesBtn) YesBtn->onClick.AddListener(*this, [](QuestionsAskScreen& s) { s.YesBtnCalled(); });
    if (NoBtn) NoBtn->onClick.AddListener(*this, [](QuestionsAskScreen& s) { s.NoBtnCalled(); });
    StartRoutine(WaitForAnswer());
}

// A hit counts only while selection is open, the day is not paused, the target carries the tag
// given with a raised hand, and the pointer went down in this very frame; holding it down chooses
// nobody.
GameObject* QuestionsAskScreen::TappedStudent() {
    auto& runtime = platform::Runtime::Current();
    platform::Camera* camera = platform::Camera::Main(GetWorld());
    if (!camera) return nullptr;
    ray = camera->ScreenPointToRay(runtime.Input().PointerPosition(), runtime.Ui().ScreenSize());
    if (!platform::Physics::Raycast(GetWorld(), ray, hit)) return nullptr;
    GameObject* target = hit.gameObject();
    // A tap on the pause menu is not a tap on the student behind it.
    const bool chosen = target && ChooseStudent && !DayIsPaused() && target->CompareTag("QuestionAnswer") &&
                        runtime.Input().PointerDownThisFrame();
    return chosen ? target : nullptr;
}

// Tap detection, one ray a frame while the round allows it.
platform::Routine QuestionsAskScreen::WaitForAnswer() {
    while (TapDetectionOn()) {
        // The wait comes first so that the continue below still gives up a frame on each pass.
        co_await platform::NextFrame();
        // Handles: the class may be gone (Home) when the stand-up is over.
        const platform::Ref<GameObject> student = TappedStudent();
        if (!student) continue;

        // The loop goes on polling while the answer is judged, but TappedStudent returns null
        // until WaitForResult sets this again.
        ChooseStudent = false;
        CurrentStudent = student;
        if (TaskHost* host = CurrentTaskHost()) host->PlayerWatches();
        // Lowering the hands puts the class into its sitting animation, so it has to come before
        // "Stand Up" or it would replace it.
        if (QuestionAnswerController* controller = Controller()) controller->HideArrowsandTags();
        SetRootMotion(student.Get(), true);
        PlayAnimation(student.Get(), "Stand Up");
        const platform::Ref<Student> record = student->GetComponentInChildren<Student>(true);
        if (record) SetActive(record->Arrow, false);
        co_await platform::Seconds(1.5);

        if (Student* answering = record.Get()) {
            SetActive(answering->Answer, true);
            QuestionAnswerController* controller = Controller();
            // Without a controller there is no correct picture to compare with, so the student's
            // own flag decides.
            studentAnswer = controller ? controller->HoldsRightAnswer(*answering) : answering->RightAnswer;
        }
        if (auto* bubble = GetComponent<AnswerBubble>()) bubble->Refresh();
        SetActive(YesBtn ? &YesBtn->GetGameObject() : nullptr, true);
        SetActive(NoBtn ? &NoBtn->GetGameObject() : nullptr, true);
        if (TaskHost* host = CurrentTaskHost()) host->AskPlayer(kJudgeStep);
    }
}

// Accepting is right exactly when the answer is, and the question closes either way.
void QuestionsAskScreen::YesBtnCalled() { Judge(studentAnswer, false); }

// With studentAnswer false both arguments are true, so the class is asked again; with it true both
// are false, and the question closes on a wrong verdict.
void QuestionsAskScreen::NoBtnCalled() { Judge(!studentAnswer, !studentAnswer); }

void QuestionsAskScreen::Judge(bool right, bool keepAsking) {
    PlayButtonClick();
    SetActive(right ? RightAnswer_Text : WrongAnswer_Text, true);
    if (!right) {
        const QuestionAnswerController* controller = Controller();
        const CustomModals::Picture correct = controller ? controller->CorrectPicture() : nullptr;
        ShowWhy(Why_Text.Get(), WhyLine(Why, MadeQuestionLine(CustomModals::PictureName(correct))));
    }
    // Both stay hidden until WaitForAnswer shows them for the next student.
    SetActive(YesBtn ? &YesBtn->GetGameObject() : nullptr, false);
    SetActive(NoBtn ? &NoBtn->GetGameObject() : nullptr, false);
    if (TaskHost* host = CurrentTaskHost()) {
        host->Decide(right);
        host->PlayerWatches();
    }
    StartRoutine(keepAsking ? WaitForResult() : WaitForQuestionDestroy());
}

// A wrong answer was rightly rejected: the class is asked again.
platform::Routine QuestionsAskScreen::WaitForResult() {
    // The old answer is cleared before ShowArrowsandTags draws again below; a flag left over would
    // make two students right.
    if (QuestionAnswerController* controller = Controller()) {
        controller->HideAnswerSprites();
        controller->WaitForAnswer();
    }
    PlayAnimation(CurrentStudent.Get(), "SayNo");
    if (SoundManager::soundManager) SoundManager::soundManager->PlayWrongAnswerMusic();
    co_await platform::Seconds(1.1);

    // Only the right verdict needs hiding, because this routine runs only after a correct
    // rejection.
    SetActive(RightAnswer_Text, false);
    PlayAnimation(CurrentStudent.Get(), "Sit_Chair");
    co_await platform::Seconds(1.0);

    PlayAnimation(CurrentStudent.Get(), "Idle Sit");
    if (QuestionAnswerController* controller = Controller()) controller->ShowArrowsandTags();
    co_await platform::Seconds(0.5);
    // Selection reopens half a second after the hands go up, and the loop still running in
    // WaitForAnswer takes the next tap.
    ChooseStudent = true;
    if (TaskHost* host = CurrentTaskHost()) host->AskPlayer();
}

platform::Routine QuestionsAskScreen::WaitForQuestionDestroy() {
    co_await platform::Seconds(1.0);
    SetActive(QuestionCanvas, false);
    // The verdict goes with its question, never lying over the next one.
    SetActive(RightAnswer_Text, false);
    SetActive(WrongAnswer_Text, false);
    ShowWhy(Why_Text.Get(), "");
    if (QuestionAnswerController* controller = Controller()) {
        controller->HideAnswerSprites();
        controller->WaitForAnswer();
    }
    // Counted now; the day asks the next question once the student has sat.
    if (TaskHost* host = CurrentTaskHost()) host->StepDone(kCheerSeconds + kSitSeconds);
    // The two waits from here add up to the 2.1 seconds given to StepDone, both built from the
    // same constants so that they stay in step.
    PlayAnimation(CurrentStudent.Get(), "SayYes");
    if (SoundManager::soundManager) SoundManager::soundManager->PlayRightAnswerMusic();
    co_await platform::Seconds(kCheerSeconds);

    PlayAnimation(CurrentStudent.Get(), "Sit_Chair");
    co_await platform::Seconds(kSitSeconds);

    PlayAnimation(CurrentStudent.Get(), "Idle Sit");
    GetWorld().Destroy(GetGameObject(), 3.9);
}

void QuestionsAskScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "QuestionCanvas", QuestionCanvas);
    Field(v, "studentAnswer", studentAnswer);
    Field(v, "AskTheClassQuestions", AskTheClassQuestions);
    Field(v, "YesBtn", YesBtn);
    Field(v, "NoBtn", NoBtn);
    Field(v, "CurrentStudent", CurrentStudent);
    Field(v, "ChooseStudent", ChooseStudent);
    Field(v, "RightAnswer_Text", RightAnswer_Text);
    Field(v, "WrongAnswer_Text", WrongAnswer_Text);
    Field(v, "Why_Text", Why_Text);
    Field(v, "Why", Why);
}

}  // namespace schoolday
