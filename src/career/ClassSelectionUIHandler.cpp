#include "career/ClassSelectionUIHandler.h"

#include "day/GamePlayHandler.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "presentation/SoundManager.h"

namespace schoolday {

void ClassSelectionUIHandler::OnStart() {
    if (TakeJobBtn)
        TakeJobBtn->onClick.AddListener(*this, [](ClassSelectionUIHandler& h) { h.ClassSelection(h.CurrentSelectedClass); });
}

void ClassSelectionUIHandler::ClassSelection(int /*ClassIndex*/) {
    PlayButtonClick();
    GameConstants::CurrentSelectedClass = CurrentSelectedClass;
    StartTheDay();
}

void ClassSelectionUIHandler::StartTheDay() {
    if (!GameManager::gameManager) return;
    GameManager::gameManager->ChangeGameState(GameState::GamePlay);
    if (GamePlayHandler* gameplay = GameManager::gameManager->gameplayHandler.Get()) {
        gameplay->GPButtonShow();
        gameplay->SpawnLevel();
    }
}

void ClassSelectionUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "TakeJobBtn", TakeJobBtn);
    Field(v, "CurrentSelectedClass", CurrentSelectedClass);
}

}  // namespace schoolday
