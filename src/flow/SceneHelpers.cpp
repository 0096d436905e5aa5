/*
 * Small helpers that act on a game object or its animator and skip a null one, plus a pause test
 * read directly from GameManager's state.
 */
#include "flow/SceneHelpers.h"

#include "flow/GameManager.h"
#include "platform/animation/Animator.h"

namespace schoolday {

// Without a GameManager the day counts as not paused.
bool DayIsPaused() {
    return GameManager::gameManager && GameManager::gameManager->CurrentState == GameState::LevelPaused;
}

void PlayAnimation(platform::GameObject* figure, std::string_view state) {
    if (!figure) return;
    if (auto* animator = figure->GetComponent<platform::Animator>()) animator->Play(state);
}

void SetRootMotion(platform::GameObject* figure, bool on) {
    if (!figure) return;
    if (auto* animator = figure->GetComponent<platform::Animator>()) animator->applyRootMotion = on;
}

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace schoolday
