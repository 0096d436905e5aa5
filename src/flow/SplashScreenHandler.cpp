#include "flow/SplashScreenHandler.h"

#include "flow/GameConstants.h"
#include "flow/GameManager.h"

namespace schoolday {

void SplashScreenHandler::OnStart() { StartRoutine(LeaveSplash()); }

platform::Routine SplashScreenHandler::LeaveSplash() {
    co_await platform::Seconds(3.0);
    // The splash is up while the rest of the scene is made; on a start so
    // slow that it is not all there yet, the splash stays until it is.
    while (!GameManager::gameManager) co_await platform::NextFrame();
    const bool ageAnswered = GameConstants::ReturnIntPrefsData(GameConstants::FirstTimeEntry, 0) != 0;
    if (GameManager::gameManager)
        GameManager::gameManager->ChangeGameState(ageAnswered ? GameState::MainMenu : GameState::AgeSelectionScreen);
}

}  // namespace schoolday
