// CharacterSelectionUIHandler: the teacher selection screen. The player taps
// one of the two teacher figures standing in front of the camera; the figure
// reacts for 1.4 s (its happy animation, its sound, and its third child
// shown) and the choice is stored at once under "SelectedCharacter"
// (0 female, 1 male). Taps during a reaction are not looked at. The confirm
// button moves on to class selection and asks for an interstitial.
//
// The figures' colliders carry the tags "Female Teacher" and "Male Teacher".
// The screen watches for taps each time it is shown.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"

namespace schoolday {

class CharacterSelectionUIHandler : public platform::ComponentOf<CharacterSelectionUIHandler> {
public:
    static constexpr std::string_view kTypeName = "CharacterSelectionUIHandler";

    platform::Ref<platform::Button> ConfirmBtn;
    platform::Ref<platform::GameObject> FemaleTeacher;
    platform::Ref<platform::GameObject> MaleTeacher;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    platform::Routine waitForSelectCharacter();
    void Confirm();
    void EndReaction();

    platform::Ray ray;
    platform::RaycastHit hit;
    // The figure reacting now, and the object shown while it does.
    platform::Ref<platform::GameObject> reactingFigure_;
    platform::Ref<platform::GameObject> reactionShown_;
};

}  // namespace schoolday
