/*
 * A routine started with the component waits, reads one stored flag and hands GameManager the next
 * state.
 */
#include "flow/SplashScreenHandler.h"

#include "flow/GameConstants.h"
#include "flow/GameManager.h"

namespace schoolday {

void SplashScreenHandler::OnStart() { StartRoutine(LeaveSplash()); }

platform::Routine SplashScreenHandler::LeaveSplash() {
    co_await platform::Seconds(3.0);
    // A missing key reads as 0 and leads to the age screen; nothing here stores the flag.
    const bool ageAnswered = GameConstants::ReturnIntPrefsData(GameConstants::FirstTimeEntry, 0) != 0;
    if (GameManager::gameManager)
        GameManager::gameManager->ChangeGameState(ageAnswered ? GameState::MainMenu : GameState::AgeSelectionScreen);
}

}  // namespace schoolday
