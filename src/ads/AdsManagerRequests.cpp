// The ad-unit network's requests and what each answer does: a banner view
// with its seven handlers, the interstitial and rewarded loads that store a
// delivered ad and attach its six handlers, and the reward callback.

#include "ads/AdsManager.h"
#include "platform/ads/AdServices.h"
#include "platform/core/NumberText.h"

namespace schoolday {

using platform::Ref;
using platform::ads::AdError;
using platform::ads::AdValue;
using platform::ads::FullScreenAd;

namespace {
// "{0} (currency: {1}, value: {2}": the format has no closing parenthesis.
std::string PaidMessage(const std::string& what, const AdValue& value) {
    // For example, `what` "Banner ad received a paid event." with currency USD starts the text
    // "Banner ad received a paid event. (currency: USD, value: ", and the amount follows directly.
    return what + " (currency: " + value.CurrencyCode + ", value: " + std::to_string(value.Value);
}

std::string DecimalAmount(double amount) { return platform::NumberText(amount); }

// The six per-ad handlers of a loaded full-screen ad; `kind` is
// "Interstitial ad" or "Rewarded ad".
void AttachFullScreenHandlers(FullScreenAd& ad, Ref<AdsManager> self, const std::string& kind) {
    // Each handler keeps its own copy of `kind` and a Ref to the manager, because it runs long
    // after this call has returned. The ad may report after the manager is gone, so every handler
    // tests the Ref before using it.
    ad.OnAdFullScreenContentOpened.Add([self, kind] {
        if (!self) return;
        self->PrintStatus(kind + " opening.");
        self->OnAdOpeningEvent.Invoke();
    });
    ad.OnAdFullScreenContentClosed.Add([self, kind] {
        if (!self) return;
        self->PrintStatus(kind + " closed.");
        self->OnAdClosedEvent.Invoke();
    });
    // Impressions, clicks and payments have no matching event on the manager, so their handlers
    // only log.
    ad.OnAdImpressionRecorded.Add([self, kind] {
        if (self) self->PrintStatus(kind + " recorded an impression.");
    });
    ad.OnAdClicked.Add([self, kind] {
        if (self) self->PrintStatus(kind + " recorded a click.");
    });
    ad.OnAdFullScreenContentFailed.Add([self, kind](const AdError& error) {
        if (self) self->PrintStatus(kind + " failed to show with error: " + error.GetMessage());
    });
    ad.OnAdPaid.Add([self, kind](const AdValue& value) {
        if (self) self->PrintStatus(PaidMessage(kind + " received a paid event.", value));
    });
}
}  // namespace

// The banner, interstitial and rewarded requests all take their request from here, so a change
// reaches the three of them.
platform::ads::AdRequest AdsManager::CreateAdRequest() const { return platform::ads::AdRequest{{"teacher-game"}}; }

// Replaces the banner: the old view is destroyed before the new one is created, so the manager
// holds one banner at a time. The handlers belong to the view, so each new view needs the full set
// again.
void AdsManager::RequestAdmobBanner() {
    if (bannerView) bannerView->Destroy();
    bannerView = Services().AdUnits().CreateBannerView(AdmobBannerId, platform::ads::AdSize::Banner(),
                                                        platform::ads::AdPosition::Top);
    const Ref<AdsManager> self(this);
    bannerView->OnBannerAdLoaded.Add([self] {
        if (!self) return;
        self->PrintStatus("Banner ad loaded.");
        self->OnAdLoadedEvent.Invoke();
    });
    bannerView->OnBannerAdLoadFailed.Add([self](const AdError& error) {
        if (!self) return;
        self->PrintStatus("Banner ad failed to load with error: " + error.GetMessage());
        self->OnAdFailedToLoadEvent.Invoke();
    });
    bannerView->OnAdImpressionRecorded.Add([self] {
        if (self) self->PrintStatus("Banner ad recorded an impression.");
    });
    bannerView->OnAdClicked.Add([self] {
        if (self) self->PrintStatus("Banner ad recorded a click.");
    });
    bannerView->OnAdFullScreenContentOpened.Add([self] {
        if (!self) return;
        self->PrintStatus("Banner ad opening.");
        self->OnAdOpeningEvent.Invoke();
    });
    bannerView->OnAdFullScreenContentClosed.Add([self] {
        if (!self) return;
        self->PrintStatus("Banner ad closed.");
        self->OnAdClosedEvent.Invoke();
    });
    bannerView->OnAdPaid.Add([self](const AdValue& value) {
        if (self) self->PrintStatus(PaidMessage("Banner ad received a paid event.", value));
    });
    // Loading comes last so that the handlers are already attached, however soon the network
    // answers.
    bannerView->LoadAd(CreateAdRequest());
}

// The field keeps the destroyed ad until a new one has loaded.
void AdsManager::RequestAdmobInterstitialAd() {
    // If the load then fails, OnInterstitialLoaded returns before it stores anything, so a set
    // `interstitialAd` does not prove that an ad is ready to show.
    if (interstitialAd) interstitialAd->Destroy();
    Services().AdUnits().LoadInterstitial(
        AdmobInterstitialId, CreateAdRequest(),
        [self = Ref<AdsManager>(this)](std::shared_ptr<platform::ads::InterstitialAd> ad, std::optional<AdError> error) {
            // The answer may arrive after the manager is gone; the delivered ad is then dropped
            // without being stored.
            if (self) self->OnInterstitialLoaded(std::move(ad), std::move(error));
        });
}

// The error is tested before the pointer, so a reported reason reaches the log, and a missing ad
// without a reason gets the shorter message. Both paths leave `interstitialAd` as it was.
void AdsManager::OnInterstitialLoaded(std::shared_ptr<platform::ads::InterstitialAd> ad, std::optional<AdError> error) {
    if (error) {
        PrintStatus("Interstitial ad failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        PrintStatus("Interstitial ad failed to load.");
        return;
    }
    PrintStatus("Interstitial ad loaded.");
    interstitialAd = ad;
    // Handlers go on the ad just delivered, once per load, so no report is logged twice. Attaching
    // them again to a stored ad would double its log lines and events.
    AttachFullScreenHandlers(*ad, Ref<AdsManager>(this), "Interstitial ad");
}

// The previous rewarded ad is not destroyed.
void AdsManager::RequestAdmobRewardedAd() {
    // Until OnRewardedLoaded stores a new ad, `rewardedAd` still holds the previous one, and a
    // failed load leaves it there.
    Services().AdUnits().LoadRewarded(
        AdmobRewardedId, CreateAdRequest(),
        [self = Ref<AdsManager>(this)](std::shared_ptr<platform::ads::RewardedAd> ad, std::optional<AdError> error) {
            if (self) self->OnRewardedLoaded(std::move(ad), std::move(error));
        });
}

void AdsManager::OnRewardedLoaded(std::shared_ptr<platform::ads::RewardedAd> ad, std::optional<AdError> error) {
    if (error) {
        PrintStatus("Rewarded ad failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        PrintStatus("Rewarded ad failed to load.");
        return;
    }
    PrintStatus("Rewarded ad loaded.");
    rewardedAd = ad;
    AttachFullScreenHandlers(*ad, Ref<AdsManager>(this), "Rewarded ad");
}

// One callback per show: it logs the reward and announces it, at most once
// for that show.
std::function<void(const platform::ads::Reward&)> AdsManager::RewardCallback() {
    // The flag sits behind a shared_ptr so that copies of the callback share it; a plain bool
    // would let each copy announce once. Two reports for one show give two log lines but one
    // announcement. The next show needs a new callback from here, since a used one never announces
    // again.
    return [self = Ref<AdsManager>(this), granted = std::make_shared<bool>(false)](const platform::ads::Reward& reward) {
        if (!self) return;
        self->PrintStatus("Rewarded ad granted a reward: " + DecimalAmount(reward.Amount));
        // The flag is set before the announcement, so a further report set off by a listener finds
        // it already true and stops here.
        if (*granted) return;
        *granted = true;
        // OnRewardedAdShown is raised only if it has listeners, but the show's single grant is
        // used up either way.
        self->HandleRewardBasedVideoRewarded(self.Get(), reward);
    };
}

}  // namespace schoolday
