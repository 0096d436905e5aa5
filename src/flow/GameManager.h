// GameManager: the game's state machine. Every screen moves the game on
// through ChangeGameState; the change is announced through the static
// OnGameStateDelegate, whose subscribers read CurrentState/PreviousState
// from the live instance. Entering a break (task complete, day complete,
// pause) asks the ad manager for an interstitial unless ShowNoAds is set.
//
// A pause is taken only from play, and while the game is paused it stays
// paused: a task or day that ends in the very frame of the pause (its
// verdict was already on its way) is held and becomes the state Resume goes
// to, so the player always returns to exactly one live screen.
#pragma once

#include <optional>

#include "flow/GameState.h"
#include "platform/core/Component.h"

namespace schoolday {

class GamePlayHandler;

class GameManager : public platform::ComponentOf<GameManager> {
public:
    static constexpr std::string_view kTypeName = "GameManager";

    using GameState = schoolday::GameState;

    GameState CurrentState = GameState::SplashScreen;
    GameState PreviousState = GameState::SplashScreen;
    bool ShowNoAds = false;
    platform::Ref<GamePlayHandler> gameplayHandler;

    // Raised after every change of state.
    static platform::ActionList OnGameStateDelegate;
    static platform::Ref<GameManager> gameManager;

    void ChangeGameState(GameState state);
    // Ends a pause: back to play, or to the break that came while paused.
    void ResumeFromPause();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    void Enter(GameState state);

    std::optional<GameState> heldDuringPause_;
};

}  // namespace schoolday
