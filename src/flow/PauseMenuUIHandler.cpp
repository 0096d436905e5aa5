/*
 * Runs the pause menu's buttons and answers two static questions for callers outside the scene:
 * which button the back action presses, and whether an interruption can pause the day. The menu
 * object and pause button are found through CurrentGameplayScreen, so without a gameplay screen
 * there is nothing to press or pause. Leaving the menu has to restore the time scale as well as
 * deal with the menu or scene.
 */
#include "flow/PauseMenuUIHandler.h"

#include "ads/AdsManager.h"
#include "flow/GameManager.h"
#include "flow/GameplayScreen.h"
#include "flow/SceneHelpers.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
bool InState(GameState state) { return GameManager::gameManager && GameManager::gameManager->CurrentState == state; }

// The button counts as shown only if its parents are active too; a null button counts as hidden.
bool Shown(const platform::Ref<platform::Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy();
}

// Null unless the menu object is visible and carries this component.
PauseMenuUIHandler* OpenPauseMenu() {
    GameplayScreen* gameplay = CurrentGameplayScreen();
    if (!gameplay || !gameplay->PauseMenuObject() || !gameplay->PauseMenuObject()->ActiveInHierarchy()) return nullptr;
    return gameplay->PauseMenuObject()->GetComponent<PauseMenuUIHandler>();
}
}  // namespace

// Wired once, so every click runs its action exactly once however often the
// menu has been shown.
void PauseMenuUIHandler::OnStart() {
    if (ResumetBtn) ResumetBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.Resume(); });
    if (HomeBtn) HomeBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.Home(); });
    if (ConfirmHomeBtn) ConfirmHomeBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.ConfirmHome(); });
    if (CancelHomeBtn) CancelHomeBtn->onClick.AddListener(*this, [](PauseMenuUIHandler& h) { h.CancelHome(); });
}

void PauseMenuUIHandler::OnEnable() { ShowHomeQuestion(false); }

// While Home asks, its answers are the only buttons of the menu.
void PauseMenuUIHandler::ShowHomeQuestion(bool asking) {
    SetActive(HomeConfirm, asking);
    if (ResumetBtn) ResumetBtn->GetGameObject().SetActive(!asking);
    if (HomeBtn) HomeBtn->GetGameObject().SetActive(!asking);
}

// The menu is closed and time restored first, because ResumeFromPause runs the state listeners
// before it returns and they should find the day running again.
void PauseMenuUIHandler::Resume() {
    PlayButtonClick();
    if (GameplayScreen* gameplay = CurrentGameplayScreen()) SetActive(gameplay->PauseMenuObject(), false);
    platform::Runtime::Current().Time().SetTimeScale(1.0f);
    // A decision made just before the pause may still have ended the task or
    // the day while the menu was up: the player goes on to that screen, not
    // to a day that is over.
    if (GameManager::gameManager) GameManager::gameManager->ResumeFromPause();
}

void PauseMenuUIHandler::Home() {
    PlayButtonClick();
    ShowHomeQuestion(true);
}

void PauseMenuUIHandler::CancelHome() {
    PlayButtonClick();
    ShowHomeQuestion(false);
}

void PauseMenuUIHandler::ConfirmHome() {
    PlayButtonClick();
    if (GameplayScreen* gameplay = CurrentGameplayScreen())
        if (platform::GameObject* level = gameplay->SpawnedLevelObject()) GetWorld().Destroy(*level);
    // The clock belongs to the Runtime, not to the scene, so the time scale is set back here
    // instead of relying on the reload.
    platform::Runtime::Current().Time().SetTimeScale(1.0f);
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoAd();
    GetWorld().RequestSceneReload();
}

// An open menu is checked first. With the question up, the back action cancels it; a second press
// then finds the question closed and gets Resume.
platform::Button* PauseMenuUIHandler::BackActionButton() {
    if (PauseMenuUIHandler* menu = OpenPauseMenu()) {
        const bool asking = menu->HomeConfirm && menu->HomeConfirm->ActiveSelf();
        return asking ? menu->CancelHomeBtn.Get() : menu->ResumetBtn.Get();
    }
    GameplayScreen* gameplay = CurrentGameplayScreen();
    if (InState(GameState::GamePlay) && gameplay && Shown(gameplay->PauseButton())) return gameplay->PauseButton();
    return nullptr;
}

// Uses the same test as the pause button branch above, so a day is interrupted only when the
// player could have paused it. Once the state has left GamePlay, a further call returns false.
bool PauseMenuUIHandler::PauseForInterruption() {
    GameplayScreen* gameplay = CurrentGameplayScreen();
    if (!InState(GameState::GamePlay) || !gameplay || !Shown(gameplay->PauseButton())) return false;
    gameplay->Pause();
    return true;
}

void PauseMenuUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "ResumetBtn", ResumetBtn);
    Field(v, "HomeBtn", HomeBtn);
    Field(v, "HomeConfirm", HomeConfirm);
    Field(v, "ConfirmHomeBtn", ConfirmHomeBtn);
    Field(v, "CancelHomeBtn", CancelHomeBtn);
}

}  // namespace schoolday
