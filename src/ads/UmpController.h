// UmpController: runs the privacy-consent flow once, when its object first
// becomes active: refresh the consent information, load the consent form if
// there is one, and show it for as long as consent is still required (a
// player who dismisses it sees it again). Any error is written to the error
// log and ends the flow; the game goes on either way and never reads the
// outcome, which the consent service keeps itself.
#pragma once

#include <memory>
#include <optional>

#include "platform/consent/ConsentService.h"
#include "platform/core/Component.h"

namespace schoolday {

class UmpController : public platform::ComponentOf<UmpController> {
public:
    static constexpr std::string_view kTypeName = "UmpController";

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void OnConsentInfoUpdated(std::optional<platform::consent::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<platform::consent::ConsentForm> form,
                           std::optional<platform::consent::FormError> error);
    void OnShowForm(std::optional<platform::consent::FormError> error);
    platform::consent::ConsentService& Consent();

    std::shared_ptr<platform::consent::ConsentForm> _consentForm;
    bool ran_ = false;
};

}  // namespace schoolday
