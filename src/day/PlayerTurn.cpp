/*
 * Keeps one flag, `watching`, that says whether the wait in progress may be sped up, and moves the
 * clock's time scale to match. PlayerWatches sets it; AskPlayer and EndHurry clear it and undo a
 * hurry. HurryOnTap turns a press outside the buttons into HurryWait.
 */
#include "day/PlayerTurn.h"

#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/TaskInstruction.h"
#include "flow/GameManager.h"
#include "platform/Runtime.h"

namespace schoolday {

namespace {
bool watching = false;

platform::Clock& Time() { return platform::Runtime::Current().Time(); }
bool Hurried() { return Time().TimeScale() == kHurryTimeScale; }
bool DayInPlay() { return GameManager::gameManager && GameManager::gameManager->CurrentState == GameState::GamePlay; }
}  // namespace

void AskPlayer(std::string_view step) {
    watching = false;
    if (Hurried()) Time().SetTimeScale(1.0f);
    GamePlayHandler* gameplay = CurrentGameplay();
    LevelManager* level = CurrentLevel();
    if (gameplay && gameplay->TaskInstruction && level) gameplay->TaskInstruction->ShowFor(*level, step);
}

void PlayerWatches() {
    watching = true;
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->TaskInstruction)
        gameplay->TaskInstruction->Clear();
}

bool PlayerIsWatching() { return watching; }

bool HurryWait() {
    // Only a clock at exactly 1 is sped up, so a second press during a hurry returns false and
    // changes nothing. At 6, a three second wait takes half a second.
    if (!watching || !DayInPlay() || DayIsPaused() || Time().TimeScale() != 1.0f) return false;
    Time().SetTimeScale(kHurryTimeScale);
    return true;
}

void EndHurry() {
    watching = false;
    if (Hurried()) Time().SetTimeScale(1.0f);
}

void HurryOnTap() {
    auto& runtime = platform::Runtime::Current();
    if (!watching || !runtime.Input().PointerDownThisFrame()) return;
    platform::Widget* hit = runtime.Ui().HitTest(runtime.Scene(), runtime.Input().PointerPosition());
    if (!platform::UiSystem::ButtonFor(hit)) HurryWait();
}

}  // namespace schoolday
