/*
 * Drives the consent flow as a chain of callbacks: update the information, load a form, show it,
 * then load again after it is dismissed. Each callback checks that the controller still exists,
 * and an error at any step is logged and stops the chain.
 */
#include "ads/UmpController.h"

#include "platform/ads/AdServices.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace schoolday {

using platform::Ref;
using platform::consent::ConsentForm;
using platform::consent::ConsentStatus;
using platform::consent::FormError;

platform::consent::ConsentService& UmpController::Consent() { return platform::AdServices::Of(GetWorld()).Consent(); }

void UmpController::OnEnable() {
    if (ran_) return;
    // Set before the request goes out, so disabling and enabling the object cannot start a second
    // flow, even after an error.
    ran_ = true;
    platform::consent::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    Consent().RequestConsentInfoUpdate(parameters, [self = Ref<UmpController>(this)](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void UmpController::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) {
        GetWorld().GetLog().Error(error->Message);
        return;
    }
    if (Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void UmpController::LoadConsentForm() {
    Consent().LoadConsentForm(
        [self = Ref<UmpController>(this)](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
            if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
        });
}

void UmpController::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
    if (error) {
        GetWorld().GetLog().Error(error->Message);
        return;
    }
    _consentForm = form;
    // This is where the repeat ends: OnShowForm reloads without looking at the status, and the
    // newly loaded form is shown only if consent is still required.
    if (Consent().Status() != ConsentStatus::Required || !form) return;
    form->Show([self = Ref<UmpController>(this)](std::optional<FormError> showError) {
        if (self) self->OnShowForm(std::move(showError));
    });
}

// Dismissed: load and show again while consent is still required.
void UmpController::OnShowForm(std::optional<FormError> error) {
    if (error) {
        GetWorld().GetLog().Error(error->Message);
        return;
    }
    // Goes through a new load instead of showing _consentForm a second time.
    LoadConsentForm();
}

void UmpController::Reflect(platform::FieldVisitor& v) { v.VisitReadOnly("_consentForm", _consentForm ? "loaded" : ""); }

}  // namespace schoolday
