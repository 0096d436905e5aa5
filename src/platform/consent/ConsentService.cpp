/*
 * Simulates consent requests whose results arrive late. An update, load or refused show settles
 * its error when called, then posts to queue_; state changes from an update and all callbacks
 * happen when Advance delivers the entry. A form being shown is represented by onScreenDone_
 * alone: ShowForm fills it and CloseForm empties it.
 */
#include "platform/consent/ConsentService.h"

#include <utility>

namespace platform::consent {

namespace {
constexpr int kInternalError = 1;
constexpr int kInvalidOperation = 3;
constexpr int kNetworkError = 2;
}  // namespace

std::string_view EnumName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

// Forms are shared with the game and may outlive the service. Clearing their back pointer makes a
// later Show do nothing, without calling its callback.
ConsentService::~ConsentService() {
    for (auto& weak : forms_)
        if (auto form = weak.lock()) form->service_ = nullptr;
}

std::optional<FormError> ConsentService::TakeError() {
    if (!nextError_) return std::nullopt;
    FormError error{kInternalError, std::move(*nextError_)};
    nextError_.reset();
    return error;
}

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
    // The planned error is taken first, so it wins over the connection check and is used up even
    // when offline.
    std::optional<FormError> error = TakeError();
    if (!error && !Online()) error = FormError{kNetworkError, "No internet connection."};
    queue_.Post(settings_.latencySeconds, [this, error, underAge = parameters.TagForUnderAgeOfConsent,
                                           done = std::move(done)] {
        // After a failed update the status and form availability keep their earlier values.
        if (!error) {
            underAge_ = underAge;
            // This tests whether an answer exists, not what it was: a player who declined also
            // gets Obtained.
            if (consented_)
                status_ = ConsentStatus::Obtained;
            else
                status_ = settings_.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
            // No form is put before a player tagged as under the age of consent.
            formAvailable_ = settings_.formAvailable && !underAge_;
        }
        if (done) done(error);
    });
}

void ConsentService::LoadConsentForm(FormLoaded done) {
    std::optional<FormError> error = TakeError();
    if (!error && !formAvailable_) error = FormError{kInvalidOperation, "No consent form is available."};
    queue_.Post(settings_.latencySeconds, [this, error, done = std::move(done)] {
        if (error) {
            if (done) done(nullptr, error);
            return;
        }
        auto form = std::make_shared<ConsentForm>(*this);
        // Expired entries are dropped on each load, so the list does not grow with forms the game
        // has let go.
        std::erase_if(forms_, [](const std::weak_ptr<ConsentForm>& weak) { return weak.expired(); });
        forms_.push_back(form);
        if (done) done(form, std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed) {
    if (service_) service_->ShowForm(*this, std::move(onDismissed));
}

void ConsentService::ShowForm(ConsentForm& form, Done onDismissed) {
    std::optional<FormError> error = TakeError();
    if (!error && form.used_) error = FormError{kInvalidOperation, "This consent form has already been shown."};
    if (!error && FormOnScreen()) error = FormError{kInvalidOperation, "A consent form is already on screen."};
    if (error) {
        queue_.Post(0.0, [error, onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(error);
        });
        return;
    }
    // Marked only after every check has passed, so a form refused because another was on screen
    // can still be shown later.
    form.used_ = true;
    // An empty callback is replaced by one that does nothing, because FormOnScreen would read an
    // empty onScreenDone_ as no form.
    onScreenDone_ = onDismissed ? std::move(onDismissed) : [](std::optional<FormError>) {};
}

void ConsentService::Answer(bool consented) {
    if (!FormOnScreen()) return;
    consented_ = consented;
    status_ = ConsentStatus::Obtained;
    CloseForm();
}

void ConsentService::Dismiss() { CloseForm(); }

void ConsentService::CloseForm() {
    if (!FormOnScreen()) return;
    // Emptying onScreenDone_ takes the form off screen at once, while its callback waits for the
    // queue; a second answer before then finds no form and is ignored.
    Done done = std::exchange(onScreenDone_, nullptr);
    queue_.Post(0.0, [done = std::move(done)] { done(std::nullopt); });
}

void ConsentService::Reset() {
    consented_.reset();
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
}

}  // namespace platform::consent
