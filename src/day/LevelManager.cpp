/*
 * Runs a day as three tasks in a row, taking what differs between kinds of task from the row that
 * KindOf returns. OnCreate and OnStart prepare the scene for the first task; StartGamePlay then
 * arranges the groups, resets the counter and calls the kind's set-up. Decisions come back through
 * Decide, and StepDone moves the counter on and runs the set-up again for the next student or
 * question. EndTask counts the finished task and leads to the task complete or day complete
 * screen. Between two tasks MoveToNextTask has to run before StartGamePlay, which plays whatever
 * currentTask_ holds.
 */
#include "day/LevelManager.h"

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/PlayerTurn.h"
#include "day/TaskInstruction.h"
#include "day/ScoreTally.h"
#include "day/TaskKinds.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "flow/SceneHelpers.h"
#include "tasks/FindCheaterController.h"
#include "tasks/SmoothMouseLook.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

std::string_view EnumName(Task task) { return KindOf(task).name; }

bool LevelManager::HallwayZForClass(int classIndex, float& z) {
    static constexpr float kHallwayZ[] = {0.0f, -11.5f, -22.5f, -33.5f};
    if (classIndex < 0 || classIndex >= 4) return false;
    z = kHallwayZ[classIndex];
    return true;
}

// A kind without a flag of its own needs no content of the day.
bool LevelManager::HasContentFor(Task task) const {
    const TaskKind& kind = KindOf(task);
    // contentFlag points to one of this level's bool members, so the answer depends on the day.
    // Without a flag, having a set-up function is enough.
    return kind.contentFlag ? this->*kind.contentFlag : kind.setUp != nullptr;
}

void LevelManager::OnCreate() {
    GamePlayHandler* gameplay = CurrentGameplay();
    const int teacher = GameConstants::ReturnIntPrefsData(GameConstants::SelectedCharacter, 0);
    if (gameplay && teacher == 0) SetActive(gameplay->FemaleTeacher, true);
    if (gameplay && teacher == 1) SetActive(gameplay->MaleTeacher, true);

    float hallwayZ = 0.0f;
    if (Characters_Stand_HallMonitor && HallwayZForClass(GameConstants::CurrentSelectedClass, hallwayZ)) {
        const glm::vec3 levelPosition = GetGameObject().GetTransform().Position();
        // Only z depends on the class. With the level at (5, 1, 8) and class 2, the group stands
        // at (5, 1, -22.5).
        Characters_Stand_HallMonitor->GetTransform().SetPosition({levelPosition.x, levelPosition.y, hallwayZ});
    }
    GamePlayTeachers();
}

// All four groups are set every time, so those of the task before disappear without anyone having
// to remember them.
void LevelManager::Arrange(const TaskGroups& groups) {
    SetActive(Character_SitChairs, groups.sitChairs);
    SetActive(Characters_StandinLine, groups.standInLine);
    SetActive(Characters_Sit_FindCheater, groups.sitFindCheater);
    SetActive(Characters_Stand_HallMonitor, groups.standHallMonitor);
}

// The groups for the first task, and its start prompt, before the player taps.
void LevelManager::OnStart() {
    // Noted before the content check and before any task moves a student: a later task may need
    // these places even when the first has no content.
    lineAtStart_ = PlacesOf(Students);
    hallwayAtStart_ = PlacesOf(HallStudents);
    if (!HasContentFor(currentTask_)) return;
    const TaskKind& kind = KindOf(currentTask_);
    Arrange(kind.groups);
    GamePlayHandler* gameplay = CurrentGameplay();
    if (!gameplay) return;
    if (!kind.aims) SetActive(gameplay->CrossHair, false);
    const auto& prompts = gameplay->GamePlayStartBtn_Text;
    // A negative startPrompt, or one past the end of the list, shows no prompt.
    if (kind.startPrompt >= 0 && static_cast<std::size_t>(kind.startPrompt) < prompts.size())
        SetActive(prompts[static_cast<std::size_t>(kind.startPrompt)], true);
}

void LevelManager::StartGamePlay() {
    // The salary covers one task, not the day: each start clears what the task before earned.
    salary_ = 0;
    GamePlayHandler* gameplay = CurrentGameplay();
    if (gameplay) {
        gameplay->GPButtonsHide();
        for (auto& prompt : gameplay->GamePlayStartBtn_Text) SetActive(prompt, false);
    }
    GamePlayTeachers();
    if (!HasContentFor(currentTask_)) return;

    const TaskKind& kind = KindOf(currentTask_);
    SetActive(GamePlayCam, !kind.inHallway);
    Arrange(kind.groups);
    // Must come before setUp, whose first step reads the counter. The hall walk leaves
    // HallStudentNo at 3, so a second one would otherwise end at once.
    ResetForTask();
    if (kind.setUp) kind.setUp(*this);
    // After the routine's first step: the task opens with its instruction
    // in sight, even while the first student walks up.
    ShowTaskInstruction(*this);
}

// Sets currentTask_ along with the plan, because OnCreate, OnStart and StartGamePlay look only at
// currentTask_. The count of finished tasks is left alone.
void LevelManager::PlanTasks(Task first, Task second, Task third) {
    plan_ = {first, second, third};
    currentTask_ = first;
}

void LevelManager::MoveToNextTask() {
    // EndTask has already counted the finished task: 1 leads to plan_[1], 2 to plan_[2]. Calling
    // this twice in a row gives the same task.
    currentTask_ = tasksDone_ <= 1 ? plan_[1] : plan_[2];
}

// The task's counter starts from 0, and when its kind of step has run
// before today, the students it walks away are back in their places.
void LevelManager::ResetForTask() {
    const TaskSteps steps = KindOf(currentTask_).steps;
    if (steps == TaskSteps::None) return;
    // The bit stands for the kind of step, not the kind of task, so two different tasks that use
    // the same line of students share it, and the second one puts the line back.
    const unsigned bit = 1u << static_cast<unsigned>(steps);
    const bool again = (stepsPlayed_ & bit) != 0;
    stepsPlayed_ |= bit;
    switch (steps) {
        case TaskSteps::HandIn:
            studentNo = 0;
            if (again) PutBack(lineAtStart_);
            break;
        case TaskSteps::Question: QuestionNo = 0; break;
        case TaskSteps::HallStudent:
            HallStudentNo = 0;
            if (again) PutBack(hallwayAtStart_);
            break;
        case TaskSteps::None: break;
    }
}

std::vector<LevelManager::FigurePlace> LevelManager::PlacesOf(const std::vector<ObjectRef>& figures) {
    std::vector<FigurePlace> places;
    for (const ObjectRef& figure : figures) {
        // Empty entries are dropped, so positions here need not match the indexes of the source
        // list; each place carries its own handle instead.
        if (!figure) continue;
        const platform::Transform& at = figure->GetTransform();
        places.push_back({figure, at.LocalPosition(), at.LocalEulerAngles()});
    }
    return places;
}

void LevelManager::PutBack(const std::vector<FigurePlace>& places) {
    for (const FigurePlace& place : places) {
        // A figure can have gone since the day began; the others are still put back.
        if (!place.figure) continue;
        platform::Transform& at = place.figure->GetTransform();
        at.SetLocalPosition(place.position);
        at.SetLocalEulerAngles(place.angles);
        place.figure->SetActive(true);
        PlayAnimation(place.figure.Get(), "Idle Stand");
    }
}

// Switches on the parts of the aiming task: input, mouse look on the classroom camera, cross-hair
// and the controller on the seated class. A missing camera, class or component is skipped, but
// without a gameplay screen nothing is switched on.
void LevelManager::FindCheaterInClass() {
    GamePlayHandler* gameplay = CurrentGameplay();
    if (!gameplay) return;
    SetActive(gameplay->FindCheatersTaskInputController, true);
    if (GamePlayCam)
        if (auto* look = GamePlayCam->GetComponent<SmoothMouseLook>()) look->SetEnabled(true);
    SetActive(gameplay->CrossHair, true);
    if (Characters_Sit_FindCheater)
        if (auto* controller = Characters_Sit_FindCheater->GetComponent<FindCheaterController>())
            controller->SetEnabled(true);
}

// Exactly one of the two is switched on, by where the current task takes place. StartGamePlay
// calls this again because the next task may move between classroom and hallway.
void LevelManager::GamePlayTeachers() {
    GamePlayHandler* gameplay = CurrentGameplay();
    if (!gameplay) return;
    const bool inHall = KindOf(currentTask_).inHallway;
    SetActive(gameplay->TeacherForHall, inHall);
    SetActive(gameplay->TeacherForClass, !inHall);
}

// The counter moves at once, before the wait, so HandInIndex and its like already name the next
// student or question while the pause runs. After the third hand-in studentNo goes from 2 to 3,
// and the next run ends the task.
void LevelManager::StepDone(double after) {
    switch (KindOf(currentTask_).steps) {
        case TaskSteps::HandIn: studentNo += 1; break;
        case TaskSteps::Question: QuestionNo += 1; break;
        case TaskSteps::HallStudent: HallStudentNo += 1; break;
        // Returns instead of breaking out: a kind without steps has no next run to start.
        case TaskSteps::None: return;
    }
    StartRoutine(NextStep(after));
}

// The kind's set-up step, run again for the next student or question.
platform::Routine LevelManager::NextStep(double after) {
    if (after > 0.0) co_await platform::Seconds(after);
    // The kind is looked up after the wait, so the set-up that runs is that of the task current by
    // then.
    if (const auto setUp = KindOf(currentTask_).setUp) setUp(*this);
}

void LevelManager::CheckForDayComplete() {
    // The completion screens come at their own pace.
    EndHurry();
    // Relies on EndTask having counted first: 1 and 2 ask for the task complete state, 3 shows the
    // end of the day.
    if (tasksDone_ == 3) {
        if (GamePlayHandler* gameplay = CurrentGameplay()) gameplay->ShowLevelComplete();
    } else if (GameManager::gameManager) {
        GameManager::gameManager->ChangeGameState(GameState::TaskComplete);
    }
}

void LevelManager::Decide(bool right) {
    // Can fall below zero: one right and two wrong decisions leave -1.
    salary_ += right ? 1 : -1;
    ScoreDecision(*this, right);
}

void LevelManager::EndTask() {
    tasksDone_ += 1;
    CheckForDayComplete();
}

// The schoolday:: prefix is needed here and in PlayerWatches: the bare name would find the member
// itself and call it without end.
void LevelManager::AskPlayer(std::string_view step) { schoolday::AskPlayer(step); }
void LevelManager::PlayerWatches() { schoolday::PlayerWatches(); }

namespace {
platform::GameObject* At(const std::vector<LevelManager::ObjectRef>& figures, int index) {
    // The counter can stand past the list: after the third of three students it is 3, which gives
    // null. The sign is tested before the cast.
    if (index < 0 || static_cast<std::size_t>(index) >= figures.size()) return nullptr;
    return figures[static_cast<std::size_t>(index)].Get();
}
}  // namespace

platform::GameObject* LevelManager::HandInStudent() const { return At(Students, studentNo); }
platform::GameObject* LevelManager::HallStudent() const { return At(HallStudents, HallStudentNo); }

// This and the three getters below ask for the gameplay screen on each call and keep no pointer;
// callers get null when there is no screen.
platform::GameObject* LevelManager::CrossHair() const {
    GamePlayHandler* gameplay = CurrentGameplay();
    return gameplay ? gameplay->CrossHair.Get() : nullptr;
}

platform::Image* LevelManager::CrossHairFill() const {
    GamePlayHandler* gameplay = CurrentGameplay();
    return gameplay ? gameplay->CrossHairFillImage.Get() : nullptr;
}

platform::GameObject* LevelManager::GetOutText() const {
    GamePlayHandler* gameplay = CurrentGameplay();
    return gameplay ? gameplay->GetOut_Text.Get() : nullptr;
}

platform::GameObject* LevelManager::AimingInput() const {
    GamePlayHandler* gameplay = CurrentGameplay();
    return gameplay ? gameplay->FindCheatersTaskInputController.Get() : nullptr;
}

// The strings are the names a visitor sees, and some differ from the members: "LevelsTask" is
// tasksDone_, "Task1" is plan_[0]. The places and the step bits are left out, as they are built up
// while the day runs.
void LevelManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "CurrentState", currentTask_);
    Field(v, "Task1", plan_[0]);
    Field(v, "Task2", plan_[1]);
    Field(v, "Task3", plan_[2]);
    Field(v, "Salary", salary_);
    Field(v, "studentNo", studentNo);
    Field(v, "Students", Students);
    Field(v, "paperQuestions", paperQuestions);
    Field(v, "SinglePaper", SinglePaper);
    Field(v, "ContainPaper", ContainPaper);
    Field(v, "drawingPapers", drawingPapers);
    Field(v, "DrawingPaper", DrawingPaper);
    Field(v, "ContainDrawing", ContainDrawing);
    Field(v, "QuestionNo", QuestionNo);
    Field(v, "singleQuestions", singleQuestions);
    Field(v, "Question_Ask", Question_Ask);
    Field(v, "ContainQuestion", ContainQuestion);
    Field(v, "SinglePaperWithoutSprites", SinglePaperWithoutSprites);
    Field(v, "SinglePaper_WithoutSprites", SinglePaper_WithoutSprites);
    Field(v, "ContainPaperWithoutSprites", ContainPaperWithoutSprites);
    Field(v, "FindCheaters", FindCheaters);
    Field(v, "HallStudentNo", HallStudentNo);
    Field(v, "HallStudents", HallStudents);
    Field(v, "singleStudentHabits", singleStudentHabits);
    Field(v, "HallStudentsBadHabits", HallStudentsBadHabits);
    Field(v, "HallCam", HallCam);
    Field(v, "HallMonitor", HallMonitor);
    Field(v, "GamePlayCam", GamePlayCam);
    Field(v, "Character_SitChairs", Character_SitChairs);
    Field(v, "Characters_StandinLine", Characters_StandinLine);
    Field(v, "Characters_Sit_FindCheater", Characters_Sit_FindCheater);
    Field(v, "Characters_Stand_HallMonitor", Characters_Stand_HallMonitor);
    Field(v, "LevelsTask", tasksDone_);
}

}  // namespace schoolday
