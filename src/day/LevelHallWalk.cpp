// The hall walk: for each hallway student the camera glides to where the
// misbehaviour shows, then the decision screen opens. After the third
// student the camera turns round and the teacher appears in the hallway.
#include "day/GameAccess.h"
#include "day/PlayerTurn.h"
#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"
#include "tasks/HallMonitorScreen.h"
#include "tasks/WhyLine.h"

namespace schoolday {

using platform::Ease;
using platform::Space;

namespace {
// The hall counter runs 0, 1, 2 for the students; at 3 the next run closes the task.
constexpr int kHallwayStudents = 3;
}  // namespace

// Each run serves the one student HallStudentNo points at, then leaves the player to decide.
// StepDone moves the counter on and runs the set-up again, so the run that finds 3 only turns the
// camera, shows the chosen teacher and ends the task.
platform::Routine LevelManager::MonitorHall() {
    auto& tweens = platform::Runtime::Current().Tweens();
    if (HallStudentNo >= kHallwayStudents) {
        if (HallCam) tweens.Rotate(*HallCam, {0.0f, 180.0f, 0.0f}, 0.1f, Ease::InSine, Space::Local);
        const int teacher = GameConstants::ReturnIntPrefsData(GameConstants::SelectedCharacter, 0);
        if (GamePlayHandler* gameplay = CurrentGameplay()) {
            if (teacher == 0) SetActive(gameplay->FemaleTeacherHall, true);
            if (teacher == 1) SetActive(gameplay->MaleTeacherHall, true);
        }
        EndTask();
        co_return;
    }

    // A negative counter plays student 0; cast as it is, -1 would become a huge index.
    const std::size_t student = static_cast<std::size_t>(HallStudentNo < 0 ? 0 : HallStudentNo);
    if (student >= singleStudentHabits.size() || !HallStudentsBadHabits || !HallCam) {
        GetWorld().GetLog().Error("Level " + GetGameObject().Name() + " has no hallway student " +
                                  std::to_string(student));
        co_return;
    }
    // Copied: the walk waits, and the list must not change under it.
    const std::vector<CustomModals::StudentBadHabits> habits = singleStudentHabits[student].StudentBadHabits;
    PlayerWatches();
    for (const auto& habit : habits) {
        // Each wait is a little longer than its tween, so the glide has ended before the turn
        // starts. One habit takes 3.05 + 1.1 = 4.15 seconds, two take 8.3, before the screen
        // opens.
        tweens.Move(*HallCam, habit.CamMove, 3.0f, Ease::Linear, Space::Local);
        co_await platform::Seconds(3.05);
        // The camera may have gone during the wait, so the handle is tested again before the turn
        // uses it.
        if (!HallCam) co_return;
        tweens.Rotate(*HallCam, habit.CamRotate, 1.0f, Ease::InSine, Space::Local);
        co_await platform::Seconds(1.1);
    }

    platform::GameObject& screenObject = GetWorld().Instantiate(*HallStudentsBadHabits, GetGameObject());
    auto* screen = screenObject.GetComponent<HallMonitorScreen>();
    if (!screen) co_return;
    for (std::size_t k = 0; k < habits.size(); ++k) {
        if (k < screen->studentsBadsHabits.size()) {
            auto& block = screen->studentsBadsHabits[k];
            if (block.BadHabit1) block.BadHabit1->text = habits[k].BadHabitDescription1;
            if (block.BadHabit2) block.BadHabit2->text = habits[k].BadHabitDescription2;
            if (block.BadHabit3) block.BadHabit3->text = habits[k].BadHabitDescription3;
        }
        // The screen holds a single decision and reason, so the last habit wins: with two habits,
        // those of habits[1] stay. This holds even for a habit that has no text block on the
        // screen.
        screen->RightDecision = habits[k].RightDecision;
        screen->Why = WhyLine(habits[k].Why, MadeHallLine(habits[k].RightDecision));
    }
    // The player's turn opens last, when the screen already has its texts and the right decision
    // to compare with.
    AskPlayer();
}

}  // namespace schoolday
