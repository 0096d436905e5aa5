// MenuManager: the screen switcher. On every change of game state it shows
// the objects of the new state first and only then hides those of the state
// it showed before, so a screen that comes up still sees the old state of
// things. Pause and settings lie over the screens of play and change none,
// so what is shown always belongs to exactly one state.
// It follows state changes only while its object is active.
#pragma once

#include <optional>

#include "flow/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

class MenuManager : public platform::ComponentOf<MenuManager> {
public:
    static constexpr std::string_view kTypeName = "MenuManager";

    platform::Ref<platform::GameObject> SplashScreen;
    platform::Ref<platform::GameObject> AgeSelectionScreen;
    platform::Ref<platform::GameObject> MainMenu;
    platform::Ref<platform::GameObject> MenuCamera;
    platform::Ref<platform::GameObject> StaffRoom;
    platform::Ref<platform::GameObject> CurrencyBg;
    platform::Ref<platform::GameObject> CharacterSelectionScreen;
    platform::Ref<platform::GameObject> SelectedCharactersandCamera;
    platform::Ref<platform::GameObject> ClassSelectionScreen;
    platform::Ref<platform::GameObject> ClassSelectedManager;
    platform::Ref<platform::GameObject> GamePlayScreen;
    platform::Ref<platform::GameObject> TaskCompleteScreen;
    platform::Ref<platform::GameObject> DayComplete_Screen;
    platform::Ref<platform::GameObject> DayCompleteParticles;
    platform::Ref<platform::GameObject> TaskCompleteParticles;

    void ChangeGameState();
    // Hides the objects shown for `state`.
    void Hide(GameState state);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The state whose objects are on screen; none before the first change.
    std::optional<GameState> shown_;
};

}  // namespace schoolday
