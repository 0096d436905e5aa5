// LevelManager: the task driver of one day. Each day is a copy of an
// authored level template: a classroom with its hallway, students, cameras
// and the day's content. The driver knows the day's three tasks and which
// one is current, arranges the character groups and cameras for it, starts
// its set-up, keeps the counters the task screens advance, and reports a
// finished task or day.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "tasks/CustomModals.h"
#include "tasks/TaskHost.h"

namespace schoolday {

struct TaskGroups;

class LevelManager : public platform::ComponentOf<LevelManager>, public TaskHost {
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
    // How many kinds the game has: each has one row in TaskKinds.cpp.
    static constexpr std::size_t kTaskKindCount = 6;

    // Authored by the level templates and the scene builders.
    std::vector<ObjectRef> Students;
    std::vector<CustomModals::SinglePaper> paperQuestions;
    ObjectRef SinglePaper;
    bool ContainPaper = false;
    std::vector<CustomModals::SinglePaper> drawingPapers;
    ObjectRef DrawingPaper;
    bool ContainDrawing = false;
    std::vector<CustomModals::SingleQuestion> singleQuestions;
    ObjectRef Question_Ask;
    bool ContainQuestion = false;
    std::vector<CustomModals::SinglePaperWithoutSprites> SinglePaperWithoutSprites;
    ObjectRef SinglePaper_WithoutSprites;
    bool ContainPaperWithoutSprites = false;
    bool FindCheaters = false;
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

    // The task being played, and what its decisions have earned so far.
    GamePlayTaskState CurrentState() const { return currentTask_; }
    int Salary() const { return salary_; }
    // How many of the day's tasks have ended: the index of the one in play.
    int TasksDone() const { return tasksDone_; }
    // The day's three tasks, in order; the first is the one to play.
    void PlanTasks(GamePlayTaskState first, GamePlayTaskState second, GamePlayTaskState third);
    const std::array<GamePlayTaskState, 3>& PlannedTasks() const { return plan_; }
    // Starts the current task afresh, whatever ran before it today.
    void StartGamePlay();
    // The day moves on to its next task, in the order Task1, Task2, Task3,
    // counted by the tasks finished (a kind may come more than once a day).
    void MoveToNextTask();
    // The set-up routines of the tasks; each run handles one student or
    // question, and the task screens start the next run (Parts of the day in
    // LevelHandIn.cpp, LevelQuestions.cpp, LevelHallWalk.cpp).
    platform::Routine SetPaper();
    platform::Routine SetDrawing();
    platform::Routine SetPaperWithoutSprites();
    platform::Routine SetQuestions();
    platform::Routine MonitorHall();
    void FindCheaterInClass();
    void GamePlayTeachers();

    // Whether today's content has the task kind (its "needs" flag).
    bool HasContentFor(GamePlayTaskState task) const;
    // The world z of the hallway group for a class; false when the class has
    // no hallway place of its own and the group stays where it is.
    static bool HallwayZForClass(int classIndex, float& z);

    // What the tasks ask of the day and report to it (tasks/TaskHost.h).
    void Decide(bool right) override;
    void EndTask() override;
    void AskPlayer(std::string_view step = {}) override;
    void PlayerWatches() override;
    int HandInIndex() const override { return studentNo; }
    int HallIndex() const override { return HallStudentNo; }
    int QuestionIndex() const override { return QuestionNo; }
    void StepDone(double after = 0.0) override;
    platform::GameObject* HandInStudent() const override;
    platform::GameObject* NextInLine() const override;
    platform::GameObject* HallStudent() const override;
    platform::GameObject* HallCamera() const override { return HallCam.Get(); }
    platform::GameObject* ClassroomCamera() const override { return GamePlayCam.Get(); }
    platform::GameObject* ClassAtTest() const override { return Characters_Sit_FindCheater.Get(); }
    platform::GameObject* CrossHair() const override;
    platform::Image* CrossHairFill() const override;
    platform::GameObject* GetOutText() const override;
    platform::GameObject* AimingInput() const override;
    platform::Component& HostComponent() override { return *this; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Moved only by the level; reflected as "CurrentState", "Task1" to
    // "Task3", "Salary" and "LevelsTask".
    GamePlayTaskState currentTask_ = GamePlayTaskState::FindCheater;
    std::array<GamePlayTaskState, 3> plan_{GamePlayTaskState::FindCheater, GamePlayTaskState::CheckPapers,
                                           GamePlayTaskState::HallMonitor};
    int salary_ = 0;
    int tasksDone_ = 0;

    // The counters StepDone moves on; reflected under these names. Each
    // starts from 0 when a task that counts with it starts.
    int studentNo = 0;
    int QuestionNo = 0;
    int HallStudentNo = 0;

    // Where a figure stood when the day began: a task that comes again puts
    // its students back, in sight, where the first one found them.
    struct FigurePlace {
        ObjectRef figure;
        glm::vec3 position{0.0f};
        glm::vec3 angles{0.0f};
    };
    std::vector<FigurePlace> lineAtStart_;
    std::vector<FigurePlace> hallwayAtStart_;
    // The kinds of step (TaskSteps, one bit each) some task has run today.
    unsigned stepsPlayed_ = 0;

    void ResetForTask();
    static std::vector<FigurePlace> PlacesOf(const std::vector<ObjectRef>& figures);
    static void PutBack(const std::vector<FigurePlace>& places);

    // The hand-in of a marking kind: papers, drawings or text-only papers.
    platform::Routine HandIn(GamePlayTaskState kind);
    void FillPaperScreen(platform::GameObject& screen, GamePlayTaskState kind);
    void EndHandInTask(GamePlayTaskState kind);
    // The task complete screen after the first two tasks, the day complete
    // screen after the third.
    void CheckForDayComplete();
    void FrameTheHandIn();
    platform::Routine NextStep(double after);

    void Arrange(const TaskGroups& groups);
};

std::string_view EnumName(LevelManager::GamePlayTaskState task);

}  // namespace schoolday
