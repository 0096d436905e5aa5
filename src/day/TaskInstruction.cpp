/*
 * Puts the current request on the band and remembers which task it belongs to. ShowFor picks the
 * words, position and height from the task's row and the stored day; OnUpdate takes the band away
 * once the level's count of finished tasks moves on. The free functions do nothing when no
 * gameplay screen or band is there.
 */
#include "day/TaskInstruction.h"

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/TaskKinds.h"
#include "flow/GameConstants.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace schoolday {

std::string_view TaskInstruction::InstructionFor(Task task, bool hint) {
    const TaskKind& kind = KindOf(task);
    return hint ? kind.hint : kind.instruction;
}

void TaskInstruction::ShowFor(LevelManager& level, std::string_view step) {
    const int storedDay = GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel);
    const bool hint = HintOnDay(storedDay);
    const BandPlace& band = KindOf(level.CurrentState()).band;
    // The day alone decides the layout, even when `step` replaces the words: on stored day 2 a
    // step still gets the hint's height, on day 3 the plain one.
    const float y = hint ? band.hintY : band.y;
    const float height = hint ? band.hintHeight : band.height;
    GetGameObject().GetTransform().SetPosition({640.0f, y, 0.0f});
    if (auto* image = GetGameObject().GetComponent<platform::Image>()) image->size.y = height;
    if (Instruction_Text) {
        Instruction_Text->text = std::string(step.empty() ? InstructionFor(level.CurrentState(), hint) : step);
        Instruction_Text->size.y = height;
        Instruction_Text->GetGameObject().GetTransform().SetPosition({640.0f, y, 0.0f});
    }
    level_ = &level;
    // Shown during the second task, this holds 1; when TasksDone becomes 2, OnUpdate hides the
    // band. Clear leaves it as it is, while Hide resets it.
    task_ = level.TasksDone();
    GetGameObject().SetActive(true);
}

void TaskInstruction::Hide() {
    level_ = nullptr;
    task_ = -1;
    GetGameObject().SetActive(false);
}

// The task is over once the level has counted it, or the day has gone.
void TaskInstruction::OnUpdate() {
    if (!level_ || level_->TasksDone() != task_) Hide();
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
