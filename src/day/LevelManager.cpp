#include "day/LevelManager.h"

#include "day/GamePlayHandler.h"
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

namespace {
GamePlayHandler* Gameplay() {
    return GameManager::gameManager ? GameManager::gameManager->gameplayHandler.Get() : nullptr;
}
void Show(const LevelManager::ObjectRef& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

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
    GamePlayHandler* gameplay = Gameplay();
    const int teacher = GameConstants::ReturnIntPrefsData(GameConstants::SelectedCharacter, 0);
    if (gameplay && teacher == 0) Show(gameplay->FemaleTeacher, true);
    if (gameplay && teacher == 1) Show(gameplay->MaleTeacher, true);

    float hallwayZ = 0.0f;
    if (Characters_Stand_HallMonitor && HallwayZForClass(GameConstants::CurrentSelectedClass, hallwayZ)) {
        const glm::vec3 levelPosition = GetGameObject().GetTransform().Position();
        Characters_Stand_HallMonitor->GetTransform().SetPosition({levelPosition.x, levelPosition.y, hallwayZ});
    }
    GamePlayTeachers();
}

void LevelManager::Arrange(const Arrangement& groups) {
    Show(Character_SitChairs, groups.sitChairs);
    Show(Characters_StandinLine, groups.standInLine);
    Show(Characters_Sit_FindCheater, groups.sitFindCheater);
    Show(Characters_Stand_HallMonitor, groups.standHallMonitor);
}

// The groups for the first task, and its start prompt, before the player taps.
void LevelManager::OnStart() {
    if (!HasContentFor(CurrentState)) return;
    GamePlayHandler* gameplay = Gameplay();
    auto showPrompt = [gameplay](std::size_t index) {
        if (gameplay && index < gameplay->GamePlayStartBtn_Text.size()) Show(gameplay->GamePlayStartBtn_Text[index], true);
    };
    auto hideCrossHair = [gameplay] {
        if (gameplay) Show(gameplay->CrossHair, false);
    };
    switch (CurrentState) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites:
            Arrange({false, true, false, false});
            hideCrossHair();
            break;
        case Task::AskQuestions:
            Arrange({true, false, false, false});
            hideCrossHair();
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
    GamePlayHandler* gameplay = Gameplay();
    if (gameplay) {
        gameplay->GPButtonsHide();
        for (auto& prompt : gameplay->GamePlayStartBtn_Text) Show(prompt, false);
    }
    GamePlayTeachers();
    if (!HasContentFor(CurrentState)) return;

    switch (CurrentState) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites:
            Show(GamePlayCam, true);
            Arrange({false, true, false, false});
            if (CurrentState == Task::CheckPapers) StartRoutine(SetPaper());
            if (CurrentState == Task::CheckDrawing) StartRoutine(SetDrawing());
            if (CurrentState == Task::CheckPapersWithoutSprites) StartRoutine(SetPaperWithoutSprites());
            break;
        case Task::AskQuestions:
            Show(GamePlayCam, true);
            Arrange({true, false, false, false});
            StartRoutine(SetQuestions());
            break;
        case Task::FindCheater:
            Show(GamePlayCam, true);
            Arrange({false, false, true, false});
            FindCheaterInClass();
            break;
        case Task::HallMonitor:
            Show(GamePlayCam, false);
            Arrange({false, false, false, true});
            StartRoutine(MonitorHall());
            break;
    }
}

void LevelManager::FindCheaterInClass() {
    GamePlayHandler* gameplay = Gameplay();
    if (!gameplay) return;
    Show(gameplay->FindCheatersTaskInputController, true);
    if (GamePlayCam)
        if (auto* look = GamePlayCam->GetComponent<SmoothMouseLook>()) look->SetEnabled(true);
    Show(gameplay->CrossHair, true);
    if (Characters_Sit_FindCheater)
        if (auto* controller = Characters_Sit_FindCheater->GetComponent<FindCheaterController>())
            controller->SetEnabled(true);
}

void LevelManager::GamePlayTeachers() {
    GamePlayHandler* gameplay = Gameplay();
    if (!gameplay) return;
    const bool inHall = CurrentState == Task::HallMonitor;
    Show(gameplay->TeacherForHall, inHall);
    Show(gameplay->TeacherForClass, !inHall);
}

void LevelManager::CheckForDayComplete() {
    if (LevelsTask == 3) {
        if (GamePlayHandler* gameplay = Gameplay()) gameplay->ShowLevelComplete();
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
