#include "day/TaskInstruction.h"

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "flow/GameConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace schoolday {

namespace {
struct Placement {
    float y;
    float height;
};

// Where the band sits for each task: above the paper on a marking task,
// under the question on a question round, else at the top of the view.
Placement PlacementFor(TaskInstruction::Task task, bool hint) {
    using Task = TaskInstruction::Task;
    switch (task) {
        case Task::CheckPapers:
        case Task::CheckDrawing:
        case Task::CheckPapersWithoutSprites: return {681.0f, hint ? 74.0f : 60.0f};
        case Task::AskQuestions: return {hint ? 545.0f : 560.0f, hint ? 90.0f : 60.0f};
        case Task::FindCheater:
        case Task::HallMonitor: break;
    }
    return {hint ? 660.0f : 670.0f, hint ? 90.0f : 60.0f};
}
}  // namespace

std::string_view TaskInstruction::InstructionFor(Task task, bool hint) {
    switch (task) {
        case Task::FindCheater:
            return hint ? "Drag to look around. Cheaters cheat when they think you aren't looking, with a gold ! "
                          "over their head: keep the ring on them until it fills."
                        : "Catch the student with the gold ! over their head.";
        case Task::HallMonitor:
            return hint ? "Read what the student did. Let them go, or punish them?" : "Judge each student.";
        case Task::CheckPapers:
        case Task::CheckPapersWithoutSprites:
            return hint ? "Mark each answer: Yes if it is right, No if it is wrong." : "Mark each answer.";
        case Task::CheckDrawing:
            return hint ? "Does the drawing show what was asked? Yes if it does, No if not." : "Mark the drawing.";
        case Task::AskQuestions:
            return hint ? "Tap a student with a raised hand, then judge the answer."
                        : "Choose who answers, then judge the answer.";
    }
    return "";
}

void TaskInstruction::ShowFor(LevelManager& level, std::string_view step) {
    const int storedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    const bool hint = HintOnDay(storedDay);
    const Placement place = PlacementFor(level.CurrentState, hint);
    GetGameObject().GetTransform().SetPosition({640.0f, place.y, 0.0f});
    if (auto* band = GetGameObject().GetComponent<platform::Image>()) band->size.y = place.height;
    if (Instruction_Text) {
        Instruction_Text->text = std::string(step.empty() ? InstructionFor(level.CurrentState, hint) : step);
        Instruction_Text->size.y = place.height;
        Instruction_Text->GetGameObject().GetTransform().SetPosition({640.0f, place.y, 0.0f});
    }
    level_ = &level;
    task_ = level.LevelsTask;
    GetGameObject().SetActive(true);
}

void TaskInstruction::Hide() {
    level_ = nullptr;
    task_ = -1;
    GetGameObject().SetActive(false);
}

// The task is over once the level has counted it, or the day has gone.
void TaskInstruction::OnUpdate() {
    if (!level_ || level_->LevelsTask != task_) Hide();
}

void TaskInstruction::Reflect(platform::FieldVisitor& v) {
    Field(v, "Instruction_Text", Instruction_Text);
}

void ShowTaskInstruction(LevelManager& level) {
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->TaskInstruction)
        gameplay->TaskInstruction->ShowFor(level);
}

void HideTaskInstruction() {
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->TaskInstruction)
        gameplay->TaskInstruction->Hide();
}

}  // namespace schoolday
