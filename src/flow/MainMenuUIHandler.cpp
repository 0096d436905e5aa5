/*
 * Wires the main menu's buttons when the component starts: two of them request a new game state,
 * while the report card button only switches an object on and leaves the state alone.
 */
#include "flow/MainMenuUIHandler.h"

#include "flow/GameManager.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
// The click sounds even when there is no GameManager to take the request.
void GoTo(GameState state) {
    PlayButtonClick();
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(state);
}
}  // namespace

void MainMenuUIHandler::OnStart() {
    if (PlayBtn) PlayBtn->onClick.AddListener(*this, [](MainMenuUIHandler&) { GoTo(GameState::ClassSelection); });
    if (TeacherBtn)
        TeacherBtn->onClick.AddListener(*this, [](MainMenuUIHandler&) { GoTo(GameState::CharacterSelection); });
    if (ReportCardBtn)
        ReportCardBtn->onClick.AddListener(*this, [](MainMenuUIHandler& h) {
            PlayButtonClick();
            if (h.ReportCardScreen) h.ReportCardScreen->SetActive(true);
        });
}

void MainMenuUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "PlayBtn", PlayBtn);
    Field(v, "TeacherBtn", TeacherBtn);
    Field(v, "ReportCardBtn", ReportCardBtn);
    Field(v, "ReportCardScreen", ReportCardScreen);
}

}  // namespace schoolday
