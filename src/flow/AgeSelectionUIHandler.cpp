/*
 * Runs the age question: creation sets the dropdown to 0, start connects the button, and Confirm
 * saves a flag and asks for the main menu.
 */
#include "flow/AgeSelectionUIHandler.h"

#include "flow/GameConstants.h"
#include "flow/GameManager.h"

namespace schoolday {

void AgeSelectionUIHandler::OnCreate() {
    if (AgeSelectionDropDown) AgeSelectionDropDown->SetValue(0);
}

void AgeSelectionUIHandler::OnStart() {
    if (ConfirmBtn) ConfirmBtn->onClick.AddListener(*this, [](AgeSelectionUIHandler& h) { h.Confirm(); });
}

void AgeSelectionUIHandler::Confirm() {
    // Saved before the state change, so the flag is kept even when there is no manager.
    GameConstants::SavePrefsData(GameConstants::FirstTimeEntry, 1);
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::MainMenu);
}

void AgeSelectionUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "ConfirmBtn", ConfirmBtn);
    Field(v, "AgeSelectionDropDown", AgeSelectionDropDown);
}

}  // namespace schoolday
