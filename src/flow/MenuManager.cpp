/*
 * Switches scene objects on and off as the game state changes. While enabled, the component
 * listens to GameManager's delegate; each announcement makes ChangeGameState read CurrentState,
 * show that state's objects and pass the state recorded in shown_ to Hide. The two switches mirror
 * each other, so a screen added to one needs its entry in the other. Classroom scenery comes from
 * CurrentGameplayScreen and is skipped when that is null.
 */
#include "flow/MenuManager.h"

#include <initializer_list>

#include "flow/GameManager.h"
#include "flow/GameplayScreen.h"
#include "presentation/SoundManager.h"

namespace schoolday {

using platform::GameObject;
using platform::Ref;

namespace {
// Takes addresses of Refs, so the scenery getters have to return references: the address of a
// returned copy would not compile. Empty Refs are skipped, which lets a scene leave some objects
// out.
void Show(std::initializer_list<const Ref<GameObject>*> objects, bool active) {
    for (const Ref<GameObject>* o : objects)
        if (*o) (*o)->SetActive(active);
}


void PlayTaskAndDayCompleteSound() {
    if (SoundManager::soundManager) SoundManager::soundManager->PlayTaskandDayCompleteMusic();
}
}  // namespace

void MenuManager::OnEnable() {
    GameManager::OnGameStateDelegate.AddListener(*this, [](MenuManager& m) { m.ChangeGameState(); });
}

// Pairs with OnEnable. The delegate is static and outlives this component, and without the removal
// each new enabling would add another listener.
void MenuManager::OnDisable() { GameManager::OnGameStateDelegate.RemoveListeners(*this); }

void MenuManager::ChangeGameState() {
    if (!GameManager::gameManager) return;
    GameplayScreen* gameplay = CurrentGameplayScreen();
    switch (GameManager::gameManager->CurrentState) {
        case GameState::SplashScreen: Show({&SplashScreen}, true); break;
        case GameState::AgeSelectionScreen: Show({&AgeSelectionScreen}, true); break;
        case GameState::MainMenu: Show({&MainMenu, &MenuCamera, &StaffRoom}, true); break;
        case GameState::CharacterSelection: Show({&CharacterSelectionScreen, &SelectedCharactersandCamera}, true); break;
        // Besides showing its own screen, this state clears the classroom: props, walls and both
        // teachers go off here, not in Hide. GamePlay brings back the props and walls, but not the
        // teachers.
        case GameState::ClassSelection:
            Show({&ClassSelectionScreen, &CurrencyBg, &ClassSelectedManager}, true);
            if (gameplay) {
                Show({&gameplay->PropsForClassSelection()}, true);
                Show({&gameplay->StaticProps(), &gameplay->Walls(), &gameplay->ClassTeacher(),
                      &gameplay->HallTeacher()},
                     false);
            }
            break;
        case GameState::GamePlay:
            Show({&GamePlayScreen}, true);
            if (gameplay) Show({&gameplay->StaticProps(), &gameplay->Walls()}, true);
            break;
        // Hide leaves the static props alone when play ends, so they remain as the backdrop of the
        // break screen.
        case GameState::TaskComplete:
            PlayTaskAndDayCompleteSound();
            if (gameplay) Show({&gameplay->StaticProps()}, true);
            Show({&TaskCompleteScreen, &TaskCompleteParticles}, true);
            break;
        case GameState::DayComplete:
            PlayTaskAndDayCompleteSound();
            if (gameplay) Show({&gameplay->StaticProps()}, true);
            Show({&DayComplete_Screen, &DayCompleteParticles}, true);
            break;
        // Settings and pause change nothing on screen: the pause menu lies
        // over the gameplay screen.
        case GameState::GameSettings:
        // Returning here keeps shown_ as it was. In GamePlay, LevelPaused, TaskComplete, shown_ is
        // still GamePlay at the last step, so the gameplay screen gets hidden; PreviousState would
        // be LevelPaused, for which Hide does nothing.
        case GameState::LevelPaused: return;
    }
    const GameState current = GameManager::gameManager->CurrentState;
    // PreviousState serves only for the first change handled here. Leaving the splash, it is
    // SplashScreen, so the splash is hidden although this component never showed it.
    const GameState before = shown_.value_or(GameManager::gameManager->PreviousState);
    shown_ = current;
    // Back from a pause to the screens already up: nothing to hide.
    if (before != current) Hide(before);
}

// Runs after the new state's objects are shown, so an object listed for both states ends up
// hidden.
void MenuManager::Hide(GameState state) {
    GameplayScreen* gameplay = CurrentGameplayScreen();
    switch (state) {
        case GameState::SplashScreen: Show({&SplashScreen}, false); break;
        case GameState::AgeSelectionScreen: Show({&AgeSelectionScreen}, false); break;
        case GameState::MainMenu: Show({&MainMenu, &MenuCamera, &StaffRoom}, false); break;
        case GameState::CharacterSelection: Show({&CharacterSelectionScreen, &SelectedCharactersandCamera}, false); break;
        case GameState::ClassSelection:
            if (gameplay) Show({&gameplay->PropsForClassSelection()}, false);
            Show({&ClassSelectionScreen, &CurrencyBg, &ClassSelectedManager}, false);
            break;
        // Not reached by pausing, since ChangeGameState returns early then; the gameplay buttons
        // go only when play gives way to another screen.
        case GameState::GamePlay:
            Show({&GamePlayScreen}, false);
            if (gameplay) {
                gameplay->GPButtonsHide();
                Show({&gameplay->PropsForClassSelection()}, false);
            }
            break;
        case GameState::TaskComplete: Show({&TaskCompleteScreen, &TaskCompleteParticles}, false); break;
        case GameState::DayComplete: Show({&DayComplete_Screen, &DayCompleteParticles}, false); break;
        case GameState::GameSettings:
        case GameState::LevelPaused: break;
    }
}

void MenuManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "SplashScreen", SplashScreen);
    Field(v, "AgeSelectionScreen", AgeSelectionScreen);
    Field(v, "MainMenu", MainMenu);
    Field(v, "MenuCamera", MenuCamera);
    Field(v, "StaffRoom", StaffRoom);
    Field(v, "CurrencyBg", CurrencyBg);
    Field(v, "CharacterSelectionScreen", CharacterSelectionScreen);
    Field(v, "SelectedCharactersandCamera", SelectedCharactersandCamera);
    Field(v, "ClassSelectionScreen", ClassSelectionScreen);
    Field(v, "ClassSelectedManager", ClassSelectedManager);
    Field(v, "GamePlayScreen", GamePlayScreen);
    Field(v, "TaskCompleteScreen", TaskCompleteScreen);
    Field(v, "DayComplete_Screen", DayComplete_Screen);
    Field(v, "DayCompleteParticles", DayCompleteParticles);
    Field(v, "TaskCompleteParticles", TaskCompleteParticles);
}

}  // namespace schoolday
