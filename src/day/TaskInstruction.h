// TaskInstruction: the line that opens every task and says what to do
// ("Mark each answer."), on a dark band at the top of the view. For the
// player's first three days (the stored day counter below 3) it is a fuller
// hint that says how. Within a task it says what the step asks ("Is the
// answer right?") and clears while the player only watches (PlayerTurn). It
// goes for good when the task ends, before a completion screen comes up.
//
// The level's driver shows it when a task starts; the completion screens
// hide it.
#pragma once

#include <string_view>

#include "day/LevelManager.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class TaskInstruction : public platform::ComponentOf<TaskInstruction> {
public:
    static constexpr std::string_view kTypeName = "TaskInstruction";
    using Task = LevelManager::GamePlayTaskState;

    // The words; the band behind them is this object's own image.
    platform::Ref<platform::Text> Instruction_Text;

    // Days with a stored counter below this get the fuller hint.
    static constexpr int kHintDays = 3;
    static std::string_view InstructionFor(Task task, bool hint);
    static bool HintOnDay(int storedDay) { return storedDay < kHintDays; }

    // Shows what the player is asked now: `step`, or the instruction of the
    // level's current task when it is empty.
    void ShowFor(LevelManager& level, std::string_view step = {});
    // Nothing is asked for the moment: the band goes until the next step.
    void Clear() { GetGameObject().SetActive(false); }
    void Hide();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    platform::Ref<LevelManager> level_;
    int task_ = -1;
};

// Shows the instruction of the level's current task, if the screen has one.
void ShowTaskInstruction(LevelManager& level);
void HideTaskInstruction();

}  // namespace schoolday
