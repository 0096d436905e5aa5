// LevelManager: the task driver of one day. Each day is a copy of an
// authored level template: a classroom with its hallway, students, cameras
// and the day's content. The driver knows the day's three tasks and which
// one is current, arranges the character groups and cameras for it, starts
// its set-up, keeps the counters the task screens advance, and reports a
// finished task or day.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tasks/CustomModals.h"

namespace schoolday {

class LevelManager : public platform::ComponentOf<LevelManager> {
public:
    static constexpr std::string_view kTypeName = "LevelManager";
    using ObjectRef = platform::Ref<platform::GameObject>;

    enum class GamePlayTaskState {
        FindCheater = 0,
        HallMonitor = 1,
        CheckPapers = 2,
        CheckDrawing = 3,
        AskQuestions = 4,
        CheckPapersWithoutSprites = 5,
    };

    GamePlayTaskState CurrentState = GamePlayTaskState::FindCheater;
    GamePlayTaskState Task1 = GamePlayTaskState::FindCheater;
    GamePlayTaskState Task2 = GamePlayTaskState::CheckPapers;
    GamePlayTaskState Task3 = GamePlayTaskState::HallMonitor;
    int Salary = 0;
    int studentNo = 0;
    std::vector<ObjectRef> Students;
    std::vector<CustomModals::SinglePaper> paperQuestions;
    ObjectRef SinglePaper;
    bool ContainPaper = false;
    std::vector<CustomModals::SinglePaper> drawingPapers;
    ObjectRef DrawingPaper;
    bool ContainDrawing = false;
    int QuestionNo = 0;
    std::vector<CustomModals::SingleQuestion> singleQuestions;
    ObjectRef Question_Ask;
    bool ContainQuestion = false;
    std::vector<CustomModals::SinglePaperWithoutSprites> SinglePaperWithoutSprites;
    ObjectRef SinglePaper_WithoutSprites;
    bool ContainPaperWithoutSprites = false;
    bool FindCheaters = false;
    int HallStudentNo = 0;
    std::vector<ObjectRef> HallStudents;
    std::vector<CustomModals::SingleStudentHabit> singleStudentHabits;
    ObjectRef HallStudentsBadHabits;
    ObjectRef HallCam;
    bool HallMonitor = false;
    ObjectRef GamePlayCam;
    ObjectRef Character_SitChairs;
    ObjectRef Characters_StandinLine;
    ObjectRef Characters_Sit_FindCheater;
    ObjectRef Characters_Stand_HallMonitor;
    int LevelsTask = 0;

    void StartGamePlay();
    // The set-up routines of the tasks; each run handles one student or
    // question, and the task screens start the next run (Parts of the day in
    // LevelHandIn.cpp, LevelQuestions.cpp, LevelHallWalk.cpp).
    platform::Routine SetPaper();
    platform::Routine SetDrawing();
    platform::Routine SetPaperWithoutSprites();
    platform::Routine SetQuestions();
    platform::Routine MonitorHall();
    // A task screen's one call once its student or question is done: the
    // level counts it at once and, `after` seconds later, starts its own
    // next step (the next hand-in, question or hallway student, or the end
    // of the task). The step runs on the level, so the screen may go
    // whenever it likes.
    void StepDone(double after = 0.0);
    void FindCheaterInClass();
    void GamePlayTeachers();
    void CheckForDayComplete();

    // Whether today's content has the task kind (its "needs" flag).
    bool HasContentFor(GamePlayTaskState task) const;
    // The world z of the hallway group for a class; false when the class has
    // no hallway place of its own and the group stays where it is.
    static bool HallwayZForClass(int classIndex, float& z);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    enum class HandInKind { Papers, Drawings, TextPapers };
    platform::Routine HandIn(HandInKind kind);
    void FillPaperScreen(platform::GameObject& screen, HandInKind kind);
    void FrameTheHandIn();
    platform::Routine NextStep(double after);
    void EndHandInTask(HandInKind kind);

    struct Arrangement {
        bool sitChairs, standInLine, sitFindCheater, standHallMonitor;
    };
    void Arrange(const Arrangement& groups);
};

std::string_view EnumName(LevelManager::GamePlayTaskState task);

}  // namespace schoolday
