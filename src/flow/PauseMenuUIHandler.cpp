#include "flow/PauseMenuUIHandler.h"

#include "ads/AdsManager.h"
#include "day/GameAccess.h"
#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

// Wired once, so every click runs its action exactly once however often the
// menu has been shown.
void PauseMenuUIHandler::OnStart() {
    if (ResumetBtn) ResumetBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.Resume(); });
    if (HomeBtn) HomeBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.Home(); });
}

void PauseMenuUIHandler::Resume() {
    PlayButtonClick();
    if (GamePlayHandler* gameplay = CurrentGameplay(); gameplay && gameplay->PauseMenu) gameplay->PauseMenu->SetActive(false);
    platform::Runtime::Current().Time().SetTimeScale(1.0f);
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::GamePlay);
}

void PauseMenuUIHandler::Home() {
    PlayButtonClick();
    if (GamePlayHandler* gameplay = CurrentGameplay())
        if (platform::GameObject* level = gameplay->SpawnedLevelObject()) GetWorld().Destroy(*level);
    platform::Runtime::Current().Time().SetTimeScale(1.0f);
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoAd();
    GetWorld().RequestSceneReload();
}

void PauseMenuUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "ResumetBtn", ResumetBtn);
    Field(v, "HomeBtn", HomeBtn);
}

}  // namespace schoolday
