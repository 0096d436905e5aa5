// PauseMenuUIHandler: the pause menu of a day. Resume returns to the task
// where it was; Home first asks, in a small panel inside the menu, because
// the day in progress is lost: once confirmed it drops the day and reloads
// the game, so the same day is played again.
//
// The pause conventions live here too, for the window and the page to call:
//
//     if (platform::Button* button = PauseMenuUIHandler::BackActionButton())
//         click it through the UI;            // Escape, or the back action
//     PauseMenuUIHandler::PauseForInterruption();   // focus lost, page hidden
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace schoolday {

class PauseMenuUIHandler : public platform::ComponentOf<PauseMenuUIHandler> {
public:
    static constexpr std::string_view kTypeName = "PauseMenuUIHandler";

    platform::Ref<platform::Button> ResumetBtn;
    platform::Ref<platform::Button> HomeBtn;
    // "Go home?": the question Home asks, with its two answers.
    platform::Ref<platform::GameObject> HomeConfirm;
    platform::Ref<platform::Button> ConfirmHomeBtn;
    platform::Ref<platform::Button> CancelHomeBtn;

    void Resume();
    // Asks whether to go home.
    void Home();
    // Goes home: the day in progress is dropped and the game reloads.
    void ConfirmHome();
    // Back to the pause menu.
    void CancelHome();

    // The button Escape or the back action presses now: the pause button
    // during a day, Resume while paused, or "stay" while Home is asking.
    // Null where there is no pause (menus, between tasks, day complete).
    static platform::Button* BackActionButton();
    // Pauses a day in play, as the pause button does but without its sound,
    // when the player is called away (the window loses focus or is
    // minimised, the page is hidden). True when it paused.
    static bool PauseForInterruption();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
    // The menu always opens on its own buttons, never on the question.
    void OnEnable() override;

private:
    void ShowHomeQuestion(bool asking);
};

}  // namespace schoolday
