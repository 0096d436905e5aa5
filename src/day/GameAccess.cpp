/*
 * Follows the links from game manager to gameplay controller to spawned level, returning null at
 * the first missing one, so callers must check the result.
 */
#include "day/GameAccess.h"

#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "tasks/TaskHost.h"

namespace schoolday {

GamePlayHandler* CurrentGameplay() {
    return GameManager::gameManager ? GameManager::gameManager->gameplayHandler.Get() : nullptr;
}

LevelManager* CurrentLevel() {
    GamePlayHandler* gameplay = CurrentGameplay();
    return gameplay ? gameplay->CurrentSpawnedLevel() : nullptr;
}

TaskHost* CurrentTaskHost() { return CurrentLevel(); }

}  // namespace schoolday
