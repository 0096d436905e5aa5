#include "day/LevelManager.h"

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/PlayerTurn.h"
#include "day/TaskInstruction.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "tasks/FindCheaterController.h"
#include "tasks/SmoothMouseLook.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

std::string_view EnumName(Task task) {
    switch (task) {
        case Task::FindCheater: return "FindCheater";
        case Task::HallMonitor: return "HallMonitor";
        case Task::CheckPapers: return "CheckPapers";
        case Task::CheckDrawing: return "CheckDrawing";
        case Task::AskQuestions: return "AskQuestions";
        case Task::CheckPapersWithoutSprites: return "CheckPapersWithoutSprites";
    }
    return "Unknown";
}

bool LevelManager::HallwayZForClass(int classIndex, float& z) {
    static constexpr float kHallwayZ[] = {0.0f, -11.5f, -22.5f, -33.5f};
    if (classIndex < 0 || classIndex >= 4) return false;
    z = kHallwayZ[classIndex];
    return true;
}

bool LevelManager::HasContentFor(Task task) const {
    switch (task) {
        case Task::FindCheater: return FindCheaters;
        case Task::HallMonitor: return HallMonitor;
        case Task::CheckPapers: return ContainPaper;
        case Task::CheckDrawing: return ContainDrawing;
        case Task::AskQuestions: return ContainQuestion;
        case Task::CheckPapersWithoutSprites: return ContainPaperWithoutSprites;
    }
    return false;
}

void LevelManager::OnCreate() {
    GamePlayHandler* gameplay = CurrentGameplay();
    const int teacher = GameConstants::ReturnIntPrefsData(GameConstants::SelectedCharacter, 0);
    if (gameplay && teacher == 0) SetActive(gameplay->FemaleTeacher, true);
    if (gameplay && teacher == 1) SetActive(gameplay->MaleTeacher, true);

    float hallwayZ = 0.0f;
    if (Characters_Stand_HallMonitor && HallwayZForClass(GameConstants::CurrentSelectedClass, hallwayZ)) {
        const glm::vec3 levelPosition = GetGameObject().GetTransform().Position();
        Characters_Stand_HallMonitor->GetTransform().SetPosition({levelPosition.x, levelPosition.y, hallwayZ});
    }
    GamePlayTeachers();
}

void LevelManager::Arrange(const Arrangement& groups) {
    SetActive(Character_SitChairs, groups.sitChairs);
    SetActive(Characters_StandinLine, groups.standInLine);
    SetActive(Characters_Sit_FindCheater, groups.sitFindCheater);
    SetActive(Characters_Stand_HallMonitor, groups.standHallMonitor);
}

// The groups for the first task, and its start prompt, before the player taps.
// Every kind of day says what it is about: the marking days with the first
// prompt, the question days with the fourth.
void LevelManager::OnStart() {
    if (!HasContentFor(CurrentState)) return;
    GamePlayHandler* gameplay = CurrentGameplay();
    auto showPrompt = [gameplay](std::size_t index) {
        if (gameplay && index < gameplay->GamePlayStartBtn_Text.size()) SetActive(gameplay->GamePlayStartBtn_Text[index], true);
    };
    auto hideCrossHair = [gameplay] {
        if (gameplay) SetActive(gameplay->CrossHair, false);
    };
    switch (CurrentState) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites:
            // The class stays at its desks while the line hands in.
            Arrange({true, true, false, false});
            hideCrossHair();
            showPrompt(0);
            break;
        case Task::AskQuestions:
            Arrange({true, false, false, false});
            hideCrossHair();
            showPrompt(3);
            break;
        case Task::FindCheater:
            Arrange({false, false, true, false});
            showPrompt(1);
            break;
        case Task::HallMonitor:
            Arrange({false, false, false, true});
            hideCrossHair();
            showPrompt(2);
            break;
    }
}

void LevelManager::StartGamePlay() {
    GamePlayHandler* gameplay = CurrentGameplay();
    if (gameplay) {
        gameplay->GPButtonsHide();
        for (auto& prompt : gameplay->GamePlayStartBtn_Text) SetActive(prompt, false);
    }
    GamePlayTeachers();
    if (!HasContentFor(CurrentState)) return;

    switch (CurrentState) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites:
            SetActive(GamePlayCam, true);
            // The class stays at its desks while the line hands in.
            Arrange({true, true, false, false});
            if (CurrentState == Task::CheckPapers) StartRoutine(SetPaper());
            if (CurrentState == Task::CheckDrawing) StartRoutine(SetDrawing());
            if (CurrentState == Task::CheckPapersWithoutSprites) StartRoutine(SetPaperWithoutSprites());
            break;
        case Task::AskQuestions:
            SetActive(GamePlayCam, true);
            Arrange({true, false, false, false});
            StartRoutine(SetQuestions());
            break;
        case Task::FindCheater:
            SetActive(GamePlayCam, true);
            Arrange({false, false, true, false});
            FindCheaterInClass();
            break;
        case Task::HallMonitor:
            SetActive(GamePlayCam, false);
            Arrange({false, false, false, true});
            StartRoutine(MonitorHall());
            break;
    }
    // After the routine's first step: the task opens with its instruction
    // in sight, even while the first student walks up.
    ShowTaskInstruction(*this);
}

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

void LevelManager::GamePlayTeachers() {
    GamePlayHandler* gameplay = CurrentGameplay();
    if (!gameplay) return;
    const bool inHall = CurrentState == Task::HallMonitor;
    SetActive(gameplay->TeacherForHall, inHall);
    SetActive(gameplay->TeacherForClass, !inHall);
}

void LevelManager::StepDone(double after) {
    switch (CurrentState) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites: studentNo += 1; break;
        case Task::AskQuestions: QuestionNo += 1; break;
        case Task::HallMonitor: HallStudentNo += 1; break;
        case Task::FindCheater: return;
    }
    StartRoutine(NextStep(after));
}

platform::Routine LevelManager::NextStep(double after) {
    if (after > 0.0) co_await platform::Seconds(after);
    switch (CurrentState) {
        case Task::CheckPapers: StartRoutine(SetPaper()); break;
        case Task::CheckDrawing: StartRoutine(SetDrawing()); break;
        case Task::CheckPapersWithoutSprites: StartRoutine(SetPaperWithoutSprites()); break;
        case Task::AskQuestions: StartRoutine(SetQuestions()); break;
        case Task::HallMonitor: StartRoutine(MonitorHall()); break;
        case Task::FindCheater: break;
    }
}

void LevelManager::CheckForDayComplete() {
    // The completion screens come at their own pace.
    EndHurry();
    if (LevelsTask == 3) {
        if (GamePlayHandler* gameplay = CurrentGameplay()) gameplay->ShowLevelComplete();
    } else if (GameManager::gameManager) {
        GameManager::gameManager->ChangeGameState(GameState::TaskComplete);
    }
}

void LevelManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "CurrentState", CurrentState);
    Field(v, "Task1", Task1);
    Field(v, "Task2", Task2);
    Field(v, "Task3", Task3);
    Field(v, "Salary", Salary);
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
    Field(v, "LevelsTask", LevelsTask);
}

}  // namespace schoolday
