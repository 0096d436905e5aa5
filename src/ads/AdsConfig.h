// The authored ad configuration of the build, from data/ads.json: the ad
// manager's ids, game id and test mode, and how the simulated networks and
// the consent service of this build behave (fill rates, latencies, video
// lengths, rewards, placements).
//
//     AdsConfig config = DefaultAdsConfig();
//     std::vector<std::string> errors;
//     if (!ParseAdsConfig(text, "ads.json", config, errors)) ...   // config keeps what it had
#pragma once

#include <string>
#include <vector>

#include "ads/AdsRecords.h"
#include "platform/ads/AdServices.h"

namespace schoolday {

struct AdsConfig {
    std::string AppleStoreAppId;
    bool EnableTestMode = false;
    AdIds AndroidAdIds;
    AdIds iOSAdIds;
    std::string GAME_ID;
    platform::AdServicesSettings services;
};

// The settings the game ships with (as data/ads.json has them), for a
// build whose data file cannot be read: nothing fills.
AdsConfig DefaultAdsConfig();

// False when a field is wrong; `errors` then gets every problem, each
// "FILE: field F should ...", naming the file, the field and what it should
// hold, and `config` is left as it was.
bool ParseAdsConfig(const std::string& text, const std::string& file, AdsConfig& config,
                    std::vector<std::string>& errors);

}  // namespace schoolday
