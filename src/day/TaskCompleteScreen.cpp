/*
 * Shows the result of the task just finished, then hands the day on to the next one. Enabling the
 * screen places its parts, sets the dots and starts the salary count. Collect books the score into
 * the career, has the level move to its next task and starts a short routine that resumes play.
 * The level has already counted the finished task when the screen reads it, while CurrentState
 * names that task until Collect moves on, so the order of those steps matters.
 */
#include "day/TaskCompleteScreen.h"

#include "career/CareerEarningsToast.h"
#include "career/CareerRecord.h"
#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/TaskInstruction.h"
#include "day/TaskKinds.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

void TaskCompleteScreen::OnEnable() {
    // ReturnToLevelManager clears this too, but a return cut short would leave it set and Collect
    // would then ignore each click.
    collecting_ = false;
    HideTaskInstruction();
    LevelManager* level = CurrentLevel();
    if (!level) return;
    if (TaskUI.size() > 4 && TaskUI[4]) {
        const glm::vec3 place = KindOf(level->CurrentState()).inHallway ? glm::vec3(7.6f, -5.92f, 7.4f)
                                                                           : glm::vec3(2.579987f, -5.919983f, -14.699f);
        TaskUI[4]->GetTransform().SetLocalPosition(place);
    }
    if (level->GamePlayCam) {
        auto& tweens = platform::Runtime::Current().Tweens();
        tweens.Move(*level->GamePlayCam, {4.36f, -5.3f, -14.65f}, 0.1f, platform::Ease::Linear, platform::Space::Local);
        tweens.Rotate(*level->GamePlayCam, {0.0f, -90.0f, 0.0f}, 0.1f, platform::Ease::InSine, platform::Space::Local);
    }
    UpdateTaskUI();
    ShowScore(*level);
}

void TaskCompleteScreen::ShowScore(LevelManager& level) {
    // TasksDone already includes the finished task, so after the first task it is 1 and the score
    // sits at index 0. A task without a counted decision comes back with the default kind, which
    // is why the kind is then taken from the level.
    TaskScore score = ScoreTally::Of(level).ScoreOf(level.TasksDone() - 1);
    score.Task = level.CurrentState();
    Score.Show(score);
    StartRoutine(CountSalaryUpTo(level.Salary()));
}

// The salary runs from 0 to what the task earned, a point at a time.
platform::Routine TaskCompleteScreen::CountSalaryUpTo(int salary) {
    // The sign makes a loss count downwards: -2 shows 0, -1, -2. Zero never enters the loop, so
    // its label stays at 0.
    const int step = salary < 0 ? -1 : 1;
    int shown = 0;
    if (Score.SalaryCount) Score.SalaryCount->text = ScoreLine::SalaryText(shown);
    co_await platform::Seconds(0.4);
    while (shown != salary) {
        shown += step;
        if (Score.SalaryCount) Score.SalaryCount->text = ScoreLine::SalaryText(shown);
        co_await platform::Seconds(0.15);
    }
}

// The finished task's salary joins the career, durable at once, and the
// total counts up over the next task's start.
void TaskCompleteScreen::AddToCareer(LevelManager& level) {
    TaskScore score = ScoreTally::Of(level).ScoreOf(level.TasksDone() - 1);
    score.Task = level.CurrentState();
    // Read before the task is added, so that the toast has both ends of the count: with 10 before
    // and a task worth 3 it is given 10 and 13.
    const int before = CareerRecord::CareerSalary();
    CareerRecord::AddFinishedTask(score.ForCareer());
    if (CareerEarnings) CareerEarnings->Show(before, CareerRecord::CareerSalary());
}

void TaskCompleteScreen::OnStart() {
    if (CollectBtn) CollectBtn->onClick.AddListener(*this, [](TaskCompleteScreen& s) { s.Collect(); });
}

void TaskCompleteScreen::UpdateTaskUI() {
    LevelManager* level = CurrentLevel();
    if (!level || Task_FilledDots.size() < 2) return;
    if (level->TasksDone() == 1) {
        SetActive(Task_FilledDots[0], true);
        SetActive(Task_FilledDots[1], false);
    } else {
        SetActive(Task_FilledDots[1], true);
    }
}

void TaskCompleteScreen::TaskUIShow() {
    for (auto& part : TaskUI) SetActive(part, true);
}

void TaskCompleteScreen::TaskUIHide() {
    for (auto& part : TaskUI) SetActive(part, false);
}

void TaskCompleteScreen::Collect() {
    if (collecting_) return;
    collecting_ = true;
    PlayButtonClick();
    TaskUIHide();
    if (LevelManager* level = CurrentLevel()) {
        // Has to come before MoveToNextTask, because AddToCareer takes the finished task's kind
        // from CurrentState.
        AddToCareer(*level);
        level->MoveToNextTask();
    }
    StartRoutine(ReturnToLevelManager());
}

platform::Routine TaskCompleteScreen::ReturnToLevelManager() {
    co_await platform::Seconds(0.1);
    if (LevelManager* level = CurrentLevel()) level->StartGamePlay();
    // Hiding this screen stops this routine at its next wait; there is none,
    // so the rest of the step still runs.
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::GamePlay);
    SetActive(CollectBtn ? &CollectBtn->GetGameObject() : nullptr, true);
    if (GamePlayHandler* gameplay = CurrentGameplay()) {
        SetActive(gameplay->FemaleTeacherHall, false);
        SetActive(gameplay->MaleTeacherHall, false);
    }
    // Undoes the hiding done in Collect, ready for the next time the screen comes up; OnEnable
    // does not show these parts itself. A wait added above this line, after the state change,
    // would leave them hidden.
    TaskUIShow();
    collecting_ = false;
}

void TaskCompleteScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "CollectBtn", CollectBtn);
    Field(v, "TaskUI", TaskUI);
    Field(v, "Task_FilledDots", Task_FilledDots);
    Field(v, "Score", Score);
    Field(v, "CareerEarnings", CareerEarnings);
}

}  // namespace schoolday
