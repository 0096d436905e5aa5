/*
 * Polls the consent service and keeps the panel's active state equal to FormOnScreen, once at
 * start and then every update. The two buttons only pass the answer on; neither hides the panel,
 * which goes when a later Mirror finds the form closed.
 */
#include "platform/consent/ConsentFormView.h"

#include "platform/ads/AdServices.h"

namespace platform {

AdServices& ConsentFormView::Services() {
    if (!services_) services_ = AdServices::Of(GetWorld());
    return *services_;
}

void ConsentFormView::OnStart() {
    if (AcceptBtn)
        AcceptBtn->onClick.AddListener(*this, [](ConsentFormView& v) { v.Services().Consent().Accept(); });
    if (DeclineBtn)
        DeclineBtn->onClick.AddListener(*this, [](ConsentFormView& v) { v.Services().Consent().Decline(); });
    Mirror();
}

void ConsentFormView::OnUpdate() { Mirror(); }

void ConsentFormView::Mirror() {
    const bool onScreen = Services().Consent().FormOnScreen();
    if (Panel && Panel->ActiveSelf() != onScreen) Panel->SetActive(onScreen);
}

void ConsentFormView::Reflect(FieldVisitor& v) {
    Field(v, "Panel", Panel);
    Field(v, "AcceptBtn", AcceptBtn);
    Field(v, "DeclineBtn", DeclineBtn);
}

}  // namespace platform
