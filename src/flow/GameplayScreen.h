// GameplayScreen: what the menus, the pause menu and class selection need of
// the gameplay screen: the scenery the state changes show and hide, its
// pause controls, the start of a day and the day's level object that going
// home drops. The gameplay screen controller of the day is the one
// implementation; flow and the career reach it with CurrentGameplayScreen()
// and know nothing else of the day.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace schoolday {

class GameplayScreen {
public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    virtual ~GameplayScreen() = default;

    // The classroom's scenery and teacher groups.
    virtual const ObjectRef& StaticProps() const = 0;
    virtual const ObjectRef& PropsForClassSelection() const = 0;
    virtual const ObjectRef& Walls() const = 0;
    virtual const ObjectRef& ClassTeacher() const = 0;
    virtual const ObjectRef& HallTeacher() const = 0;
    // The props that move to the class being chosen.
    virtual const ObjectRef& DynamicProps() const = 0;

    virtual platform::Button* PauseButton() const = 0;
    virtual const ObjectRef& PauseMenuObject() const = 0;
    virtual void Pause() = 0;
    // The gameplay buttons come with a day and go when it leaves the screen.
    virtual void GPButtonShow() = 0;
    virtual void GPButtonsHide() = 0;
    // The day of the stored day counter, in the class taken, waiting for
    // the tap to start.
    virtual void SpawnLevel() = 0;
    // The day being played, or null between days.
    virtual platform::GameObject* SpawnedLevelObject() const = 0;
};

// The gameplay screen that registered with the state machine, or null.
GameplayScreen* CurrentGameplayScreen();

}  // namespace schoolday
