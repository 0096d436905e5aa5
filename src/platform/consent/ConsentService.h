// ConsentService: a simulated privacy-consent service. The game asks it to
// update the consent information, and when a form is available loads the
// form and shows it; the player accepts or declines it on the form overlay
// (ConsentFormView), or dismisses it without an answer. Every answer comes
// back from Advance, that is from the frame loop.
//
//     consent.RequestConsentInfoUpdate({}, [](std::optional<FormError> e) { ... });
//     if (consent.IsConsentFormAvailable()) consent.LoadConsentForm(onLoaded);
//     form->Show([](std::optional<FormError> e) { ... });   // called when dismissed
//
// The consent state is the service's own and stays in memory: it never goes
// into the game's save store. Whether consent is required, whether a form
// exists and the next error are simulation settings.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/DeliveryQueue.h"

namespace platform::consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
std::string_view EnumName(ConsentStatus status);

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

class ConsentService;

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    explicit ConsentForm(ConsentService& service) : service_(&service) {}
    ConsentForm(const ConsentForm&) = delete;
    // Shows the form once; onDismissed runs when the player has answered or
    // dismissed it, or at once with an error when it cannot be shown.
    void Show(std::function<void(std::optional<FormError>)> onDismissed);

private:
    friend class ConsentService;
    ConsentService* service_;
    bool used_ = false;
};

class ConsentService {
public:
    using Done = std::function<void(std::optional<FormError>)>;
    using FormLoaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    struct Settings {
        // Whether the player's region asks for consent.
        bool required = false;
        bool formAvailable = true;
        double latencySeconds = 0.3;
    };

    ConsentService() = default;
    ~ConsentService();
    ConsentService(const ConsentService&) = delete;

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done);
    bool IsConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus Status() const { return status_; }
    void LoadConsentForm(FormLoaded done);

    // The player, on the form overlay.
    bool FormOnScreen() const { return static_cast<bool>(onScreenDone_); }
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }
    // Leaves the form without answering (the system's back gesture).
    void Dismiss();
    // The player's answer, once given.
    std::optional<bool> Consented() const { return consented_; }

    // The simulation's controls.
    Settings& GetSettings() { return settings_; }
    void Configure(const Settings& settings) { settings_ = settings; }
    void SetReachability(std::function<bool()> online) { online_ = std::move(online); }
    // The next update, load or show fails with this message.
    void FailNext(std::string message) { nextError_ = std::move(message); }
    // Forgets the player's answer, as a fresh installation would.
    void Reset();
    void Advance(double seconds) { queue_.Advance(seconds); }

private:
    friend class ConsentForm;

    bool Online() const { return !online_ || online_(); }
    std::optional<FormError> TakeError();
    void ShowForm(ConsentForm& form, Done onDismissed);
    void Answer(bool consented);
    void CloseForm();

    Settings settings_;
    std::function<bool()> online_;
    platform::ads::DeliveryQueue queue_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool underAge_ = false;
    std::optional<bool> consented_;
    std::optional<std::string> nextError_;
    Done onScreenDone_;
    std::vector<std::weak_ptr<ConsentForm>> forms_;
};

}  // namespace platform::consent
