// GameManager: the game's state machine. Every screen moves the game on
// through ChangeGameState; the change is announced through the static
// OnGameStateDelegate, whose subscribers read CurrentState/PreviousState
// from the live instance. Entering a break (task complete, day complete,
// pause) asks the ad manager for an interstitial unless ShowNoAds is set.
#pragma once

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

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
};

}  // namespace schoolday
