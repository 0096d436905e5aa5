#include "flow/GameplayScreen.h"

#include "flow/GameManager.h"

namespace schoolday {

GameplayScreen* CurrentGameplayScreen() {
    GameManager* game = GameManager::gameManager.Get();
    // The untyped handle: the controller's own type belongs to the day.
    return game ? dynamic_cast<GameplayScreen*>(game->gameplayHandler.GetObject()) : nullptr;
}

}  // namespace schoolday
