// AdServices: the simulated device services the game's advertising reaches:
// the shared full-screen ad slot, the ad-unit network, the placement-based
// video network, the consent service and the analytics service. One set
// lives per world, on a root object "AdServices" that survives scene
// reloads, and is advanced from the frame loop (wall time, so a paused game
// does not hold up an ad). They know nothing of the game.
//
//     auto& services = AdServices::Of(world);   // made on first use
//     services.ConfigureOnce(settings);         // data of the build, once per run
//     services.AdUnits().LoadInterstitial(...);
#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads/AdScreen.h"
#include "platform/ads/AdUnitNetwork.h"
#include "platform/ads/HouseVideo.h"
#include "platform/ads/VideoAdNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/consent/ConsentService.h"
#include "platform/core/Component.h"

namespace platform {

struct AdServicesSettings {
    ads::AdUnitNetwork::Settings adUnits;
    ads::VideoAdNetwork::Settings video;
    consent::ConsentService::Settings consent;
    // Whether this build has ad networks behind the simulations. Without,
    // the game shows rewarded videos of its own (HouseVideo); automation
    // that drives the simulations puts them in place.
    bool networksPresent = true;
    // Empty: beside the save store.
    std::filesystem::path analyticsFile;
};

class AdServices : public ComponentOf<AdServices> {
public:
    static constexpr std::string_view kTypeName = "AdServices";
    static constexpr std::string_view kObjectName = "AdServices";

    // The world's services; the first call makes them.
    static AdServices& Of(World& world);

    AdServices();
    // A copy starts with services of its own.
    AdServices(const AdServices& other);
    ~AdServices() override;

    ads::AdScreen& Screen();
    ads::AdUnitNetwork& AdUnits();
    ads::VideoAdNetwork& Video();
    consent::ConsentService& Consent();
    analytics::AnalyticsService& Analytics();

    // The first call sets the services up; later ones (a reloaded scene)
    // leave the settings in force, which automation may have changed.
    void ConfigureOnce(const AdServicesSettings& settings);
    bool Configured() const { return configured_; }
    bool NetworksPresent() const { return networksPresent_; }
    // Automation drives the simulated networks from now on, as if present.
    void SimulateNetworks() { networksPresent_ = true; }
    // The game's own rewarded video, for a build without networks.
    ads::HouseVideo& House();

protected:
    void OnUpdate() override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
    bool configured_ = false;
    bool networksPresent_ = true;
};

}  // namespace platform
