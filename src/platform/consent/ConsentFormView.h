// ConsentFormView: draws the consent form of the simulated consent service.
// It sits on an authored overlay object that stays active and shows its
// panel exactly while a form is on screen; Accept and Decline hand the
// player's answer to the service.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace platform {

class AdServices;

class ConsentFormView : public ComponentOf<ConsentFormView> {
public:
    static constexpr std::string_view kTypeName = "ConsentFormView";

    Ref<GameObject> Panel;
    Ref<Button> AcceptBtn;
    Ref<Button> DeclineBtn;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    AdServices& Services();
    void Mirror();

    Ref<AdServices> services_;
};

}  // namespace platform
