/*
 * Moves the game between states and announces each move. Requests arrive at ChangeGameState, which
 * ignores or holds some of them around a pause; the rest reach Enter, which updates both state
 * fields before it invokes the static delegate, and asks for an ad only after the listeners have
 * run.
 */
#include "flow/GameManager.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace schoolday {

platform::ActionList GameManager::OnGameStateDelegate;
platform::Ref<GameManager> GameManager::gameManager;

std::string_view EnumName(GameState state) {
    switch (state) {
        case GameState::SplashScreen: return "SplashScreen";
        case GameState::AgeSelectionScreen: return "AgeSelectionScreen";
        case GameState::MainMenu: return "MainMenu";
        case GameState::CharacterSelection: return "CharacterSelection";
        case GameState::ClassSelection: return "ClassSelection";
        case GameState::GamePlay: return "GamePlay";
        case GameState::GameSettings: return "GameSettings";
        case GameState::TaskComplete: return "TaskComplete";
        case GameState::DayComplete: return "DayComplete";
        case GameState::LevelPaused: return "LevelPaused";
    }
    return "Unknown";
}

// The first instance keeps the static slot; a later one destroys its own game object and leaves
// gameManager untouched.
void GameManager::OnCreate() {
    if (gameManager) {
        GetWorld().Destroy(GetGameObject());
        return;
    }
    gameManager = this;
}

void GameManager::ChangeGameState(GameState state) {
    if (state == GameState::LevelPaused && CurrentState != GameState::GamePlay) return;
    // Only the latest request is held: TaskComplete followed by DayComplete leaves DayComplete. A
    // repeated LevelPaused changes nothing.
    if (CurrentState == GameState::LevelPaused) {
        // Back to play is the end of the pause, wherever it is asked for.
        if (state == GameState::GamePlay)
            ResumeFromPause();
        else if (state != GameState::LevelPaused)
            heldDuringPause_ = state;
        return;
    }
    Enter(state);
}

void GameManager::Enter(GameState state) {
    PreviousState = CurrentState;
    CurrentState = state;
    OnGameStateDelegate.Invoke();
    // This tests the parameter, not CurrentState, because a listener may already have moved the
    // game on.
    const bool isBreak =
        state == GameState::TaskComplete || state == GameState::DayComplete || state == GameState::LevelPaused;
    if (!ShowNoAds && isBreak && AdsManager::Instance) AdsManager::Instance->ShowAd();
}

void GameManager::ResumeFromPause() {
    if (CurrentState != GameState::LevelPaused) return;
    // The held state is cleared before Enter so the next pause starts empty. Enter is called
    // directly, since ChangeGameState would still see LevelPaused and hold the state or call back
    // here.
    const GameState next = heldDuringPause_.value_or(GameState::GamePlay);
    heldDuringPause_.reset();
    Enter(next);
}

void GameManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "CurrentState", CurrentState);
    Field(v, "PreviousState", PreviousState);
    Field(v, "ShowNoAds", ShowNoAds);
    Field(v, "gameplayHandler", gameplayHandler);
}

}  // namespace schoolday
