// A runtime with only the ad manager and its simulated services, for tests
// that set how the networks answer before the manager starts them. Make one
// per case; the newest runtime is the current one.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "app/GameIdentity.h"
#include "platform/Runtime.h"
#include "platform/ads/AdServices.h"
#include "platform/core/GameObject.h"

namespace schoolday::testing {

// Counts the announcements of an earned reward.
class RewardCounter : public platform::ComponentOf<RewardCounter> {
public:
    static constexpr std::string_view kTypeName = "RewardCounter";
    int rewards = 0;

protected:
    void OnEnable() override {
        AdsManager::OnRewardedAdShown.AddListener(*this, [](RewardCounter& c) { ++c.rewards; });
    }
    void OnDisable() override { AdsManager::OnRewardedAdShown.RemoveListeners(*this); }
};

// How the two networks answer: fill rates and the ad-unit network's latency.
struct Fill {
    double adUnit = 1.0;
    double video = 1.0;
    double adUnitLatency = 0.5;
};

class AdsWorld {
public:
    AdsWorld() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        options.identity = app::GameIdentity();
        runtime_ = std::make_unique<platform::Runtime>(std::move(options));
    }

    platform::Runtime& Rt() { return *runtime_; }
    platform::AdServices& Services() { return platform::AdServices::Of(Rt().Scene()); }

    // A manager with working ids, its networks answering as `fill` says,
    // started and given time for its first loads.
    AdsManager& StartManager(Fill fill = Fill()) {
        Services().AdUnits().GetSettings().fill = {fill.adUnit, "No fill.", fill.adUnitLatency};
        Services().AdUnits().GetSettings().rewardedSeconds = 2.0;
        Services().AdUnits().GetSettings().reward = {"coins", 10.0};
        Services().Video().GetSettings().fill = {fill.video, "No fill.", 0.2};
        auto& ads = Rt().Scene().CreateObject("AdsManager").AddComponent<AdsManager>();
        ads.AndroidAdIds = {"ca-app-pub-1/1", "ca-app-pub-1/2", "ca-app-pub-1/3"};
        ads.GAME_ID = "1234567";
        Play(1.0);
        return ads;
    }

    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Rt().Tick(1.0 / 60.0);
    }

    std::vector<std::string> LogSince(std::uint64_t seq) {
        std::vector<std::string> lines;
        for (const auto& line : Rt().Logger().Since(seq)) lines.push_back(line.text);
        return lines;
    }
    int Shown(const std::string& network, const std::string& format) {
        const auto& shown = Services().Screen().Shown();
        auto n = shown.find(network);
        if (n == shown.end()) return 0;
        auto f = n->second.find(format);
        return f == n->second.end() ? 0 : f->second;
    }
    RewardCounter& Counter() { return Rt().Scene().CreateObject("Counter").AddComponent<RewardCounter>(); }

private:
    std::unique_ptr<platform::Runtime> runtime_;
};

}  // namespace schoolday::testing
