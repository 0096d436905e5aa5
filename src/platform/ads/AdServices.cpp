/*
 * Builds one set of ad, consent and analytics services behind a component and hands out references
 * into it. Of finds or makes that component in a world, ConfigureOnce passes the first settings
 * down, and OnUpdate carries frame time to the screen, both networks and consent. The two networks
 * and the house video are built on the same AdScreen object, so they compete for one slot.
 */
#include "platform/ads/AdServices.h"

#include "platform/Runtime.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/StorePath.h"

namespace platform {

namespace {
// With no Runtime in existence the device counts as online, so the services also work without an
// app around them.
bool DeviceOnline() {
    return !Runtime::Exists() || Runtime::Current().App().NetworkReachability() != AppInfo::Reachability::None;
}

std::filesystem::path BesideTheSaveStore() { return DefaultStorePath().parent_path() / "analytics.jsonl"; }
}  // namespace

// The screen must stay declared first: members are built in order and destroyed in reverse, and
// the networks and house video take a reference to it.
struct AdServices::Services {
    ads::AdScreen screen;
    ads::AdUnitNetwork adUnits{screen};
    ads::VideoAdNetwork video{screen};
    consent::ConsentService consent;
    analytics::AnalyticsService analytics;
    ads::HouseVideo house{screen};

    Services() {
        adUnits.SetReachability(DeviceOnline);
        video.SetReachability(DeviceOnline);
        consent.SetReachability(DeviceOnline);
        analytics.SetReachability(DeviceOnline);
        analytics.SetEventFile(BesideTheSaveStore());
    }
};

AdServices::AdServices() : services_(std::make_unique<Services>()) {}
AdServices::AdServices(const AdServices& other) : ComponentOf<AdServices>(other), services_(std::make_unique<Services>()) {}
AdServices::~AdServices() = default;

AdServices& AdServices::Of(World& world) {
    // A root that has the name but lacks the component is passed over, and a new object is made.
    for (GameObject* root : world.Roots())
        if (root->Name() == kObjectName)
            if (auto* services = root->GetComponent<AdServices>()) return *services;
    GameObject& object = world.CreateObject(std::string(kObjectName));
    world.KeepAcrossReload(object);
    return object.AddComponent<AdServices>();
}

ads::AdScreen& AdServices::Screen() { return services_->screen; }
ads::AdUnitNetwork& AdServices::AdUnits() { return services_->adUnits; }
ads::VideoAdNetwork& AdServices::Video() { return services_->video; }
consent::ConsentService& AdServices::Consent() { return services_->consent; }
analytics::AnalyticsService& AdServices::Analytics() { return services_->analytics; }
ads::HouseVideo& AdServices::House() { return services_->house; }

void AdServices::ConfigureOnce(const AdServicesSettings& settings) {
    if (configured_) return;
    configured_ = true;
    networksPresent_ = settings.networksPresent;
    services_->adUnits.Configure(settings.adUnits);
    services_->video.Configure(settings.video);
    services_->consent.Configure(settings.consent);
    // An empty path keeps the file chosen in the Services constructor.
    if (!settings.analyticsFile.empty()) services_->analytics.SetEventFile(settings.analyticsFile);
}

// The screen advances first, so a report it posts to the ad-unit queue during its step goes out in
// the same frame.
void AdServices::OnUpdate() {
    const double seconds = GetWorld().GetClock().UnscaledDeltaTime();
    services_->screen.Advance(seconds);
    services_->adUnits.Advance(seconds);
    services_->video.Advance(seconds);
    services_->consent.Advance(seconds);
}

}  // namespace platform
