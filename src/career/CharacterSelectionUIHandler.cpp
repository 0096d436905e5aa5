/*
 * Runs tap watching as a routine that looks at the pointer once per pass and then starts itself
 * anew. A pass with no tap on a figure restarts at once; a pass with one saves the choice, starts
 * the reaction, waits it out and only then restarts. The reacting figure and the object shown with
 * it are kept in members so that OnDisable can end a reaction the routine has not finished.
 */
#include "career/CharacterSelectionUIHandler.h"

#include "ads/AdsManager.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
constexpr std::string_view kFemaleTag = "Female Teacher";
constexpr std::string_view kMaleTag = "Male Teacher";

void Play(const platform::Ref<platform::GameObject>& figure, std::string_view state) {
    if (!figure) return;
    if (auto* animator = figure->GetComponent<platform::Animator>()) animator->Play(state);
}
}  // namespace

void CharacterSelectionUIHandler::OnStart() {
    if (ConfirmBtn) ConfirmBtn->onClick.AddListener(*this, [](CharacterSelectionUIHandler& h) { h.Confirm(); });
}

// Every showing watches for taps again, not only the first.
void CharacterSelectionUIHandler::OnEnable() { StartRoutine(waitForSelectCharacter()); }

// Hidden in the middle of a reaction: the figure does not stay cheering.
void CharacterSelectionUIHandler::OnDisable() { EndReaction(); }

// Clearing both handles makes a second call do nothing, since empty ones are skipped; the routine
// and OnDisable can each get here.
void CharacterSelectionUIHandler::EndReaction() {
    Play(reactingFigure_, "Idle");
    if (reactionShown_) reactionShown_->SetActive(false);
    reactingFigure_ = nullptr;
    reactionShown_ = nullptr;
}

platform::Routine CharacterSelectionUIHandler::waitForSelectCharacter() {
    // Waiting first puts each look in a later frame than the one that started it, so the restarts
    // poll frame by frame.
    co_await platform::NextFrame();
    platform::Runtime& runtime = platform::Runtime::Current();
    // Handles: both live on across the reaction's wait.
    const platform::Ref<platform::Camera> camera = platform::Camera::Main(GetWorld());
    if (camera) ray = camera->ScreenPointToRay(runtime.Input().PointerPosition(), runtime.Ui().ScreenSize());
    // hit is read only after Raycast returned true; without a camera or a hit, tapped stays empty
    // and choice stays -1.
    const platform::Ref<platform::GameObject> tapped =
        camera && platform::Physics::Raycast(GetWorld(), ray, hit) ? hit.gameObject() : nullptr;
    const bool pressed = runtime.Input().PointerDownThisFrame();

    int choice = -1;
    if (tapped && tapped->CompareTag(kFemaleTag) && pressed) choice = 0;
    else if (tapped && tapped->CompareTag(kMaleTag) && pressed) choice = 1;
    if (choice < 0) {
        StartRoutine(waitForSelectCharacter());
        co_return;
    }

    GameConstants::SavePrefsData(GameConstants::SelectedCharacter, choice);
    reactingFigure_ = choice == 0 ? FemaleTeacher : MaleTeacher;
    // The object shown is a child of the tapped collider's object, while the animation plays on
    // the figure from the FemaleTeacher or MaleTeacher field.
    reactionShown_ = tapped->Child(2);
    if (reactionShown_) reactionShown_->SetActive(true);
    Play(reactingFigure_, "Happy");
    if (SoundManager::soundManager) {
        if (choice == 0) SoundManager::soundManager->PlayFemaleTeacherSelectionMusic();
        else SoundManager::soundManager->PlayMaleTeacherSelectionMusic();
    }
    co_await platform::Seconds(1.4);
    EndReaction();
    StartRoutine(waitForSelectCharacter());
}

void CharacterSelectionUIHandler::Confirm() {
    PlayButtonClick();
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::ClassSelection);
    if (AdsManager::Instance) AdsManager::Instance->ShowAd();
}

void CharacterSelectionUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "ConfirmBtn", ConfirmBtn);
    Field(v, "FemaleTeacher", FemaleTeacher);
    Field(v, "MaleTeacher", MaleTeacher);
}

}  // namespace schoolday
