// The authored ad configuration of the build, from data/ads.json: the ad
// manager's ids, game id and test mode, and how the simulated networks and
// the consent service of this build behave (fill rates, latencies, video
// lengths, rewards, placements).
//
//     AdsConfig config;
//     std::string error;
//     if (!LoadAdsConfig(path, config, error)) log.Error(error);   // config keeps its defaults
#pragma once

#include <filesystem>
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

// False when the file is missing or a field is wrong; `error` then names the
// file, the field and what it should hold, and `config` is left as it was.
bool LoadAdsConfig(const std::filesystem::path& file, AdsConfig& config, std::string& error);
// As LoadAdsConfig, from text already read; `file` names it in the error.
bool ParseAdsConfig(const std::string& text, const std::string& file, AdsConfig& config, std::string& error);
// As ParseAdsConfig, with every problem, each "FILE: field F should ...".
bool ParseAdsConfig(const std::string& text, const std::string& file, AdsConfig& config,
                    std::vector<std::string>& errors);

}  // namespace schoolday
