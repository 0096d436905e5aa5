/*
 * Simulates an ad network as a small state machine whose reports reach listeners through queue_.
 * Initialize settles state_, which decides whether a load waits, fails or is answered. Load fixes
 * its outcome at once, and Answer later notes a filled placement in loaded_. Show spends that note
 * and hands the ad to the shared screen, whose click and close callbacks return as queued reports.
 */
#include "platform/ads/VideoAdNetwork.h"

#include <algorithm>
#include <cctype>

namespace platform::ads {

namespace {
bool IsGameId(const std::string& gameId) {
    // The empty check is needed because all_of is true for an empty range.
    return !gameId.empty() &&
           std::all_of(gameId.begin(), gameId.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}
}  // namespace

VideoAdNetwork::VideoAdNetwork(AdScreen& screen) : screen_(screen), random_(settings_.seed) {}

void VideoAdNetwork::Configure(const Settings& settings) {
    settings_ = settings;
    // Reseeding restarts the sequence, so the same settings followed by the same calls give the
    // same fills.
    random_.seed(settings_.seed);
}

// The pointer leads into settings_.placements, so it must not be kept across Configure. With
// duplicate ids the first wins.
const VideoAdNetwork::Placement* VideoAdNetwork::FindPlacement(const std::string& placementId) const {
    for (const Placement& placement : settings_.placements)
        if (placement.id == placementId) return &placement;
    return nullptr;
}

bool VideoAdNetwork::DrawFill() {
    if (testMode_) return true;
    // The draw lies in [0, 1), so a rate of 0 never fills and 1 always does; at 0.25 a draw of 0.2
    // fills and 0.25 does not.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fill.fillRate;
}

void VideoAdNetwork::Initialize(std::string gameId, bool testMode,
                                ListenerRef<VideoAdsInitializationListener> listener) {
    // A call while initializing or ready is dropped without a report; after a failure a new
    // attempt is allowed.
    if (state_ == InitState::Initializing || state_ == InitState::Ready) return;
    state_ = InitState::Initializing;
    testMode_ = testMode;
    const bool validId = IsGameId(gameId);
    const bool online = Online();
    queue_.Post(settings_.fill.latencySeconds, [this, gameId, validId, online, listener] {
        // The state settles before the listener hears of it, and even when the listener is gone,
        // so a Load made from the callback no longer waits.
        FinishInitialization(validId && online);
        VideoAdsInitializationListener* target = listener.Get();
        if (!target) return;
        if (!validId)
            target->OnInitializationFailed(VideoInitializationError::INVALID_ARGUMENT,
                                           "Game id '" + gameId + "' is not a valid game id.");
        else if (!online)
            target->OnInitializationFailed(VideoInitializationError::INTERNAL_ERROR, "No internet connection.");
        else
            target->OnInitializationComplete();
    });
}

void VideoAdNetwork::FinishInitialization(bool succeeded) {
    state_ = succeeded ? InitState::Ready : InitState::Failed;
    std::vector<PendingLoad> waiting;
    // Emptying the member keeps a later attempt from answering these loads again.
    waiting.swap(waitingForInitialization_);
    for (PendingLoad& load : waiting) {
        if (!succeeded) load.outcome = {false, VideoLoadError::INITIALIZE_FAILED, "Initialization failed."};
        // Answer adds its own latency: at 0.5 seconds, a load that waited is answered that long
        // after initialization ends.
        Answer(std::move(load));
    }
}

VideoAdNetwork::LoadOutcome VideoAdNetwork::DecideLoad(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    if (!placement || placement->banner)
        return {false, VideoLoadError::INVALID_ARGUMENT, "Placement '" + placementId + "' cannot be loaded."};
    if (!Online()) return {false, VideoLoadError::INTERNAL_ERROR, "No internet connection."};
    // Drawn last, so a refused placement or an offline load uses up no random number.
    if (!DrawFill()) return {false, VideoLoadError::NO_FILL, settings_.fill.error};
    return {};
}

void VideoAdNetwork::Load(std::string placementId, ListenerRef<VideoAdsLoadListener> listener) {
    // Decided before the state is checked, so a load that has to wait keeps the connection and
    // fill result of its request time.
    PendingLoad load{placementId, listener, DecideLoad(placementId)};
    if (state_ == InitState::Failed)
        load.outcome = {false, VideoLoadError::INITIALIZE_FAILED, "The video network failed to initialize."};
    if (state_ == InitState::NotStarted || state_ == InitState::Initializing) {
        waitingForInitialization_.push_back(std::move(load));
        return;
    }
    Answer(std::move(load));
}

void VideoAdNetwork::Answer(PendingLoad load) {
    queue_.Post(settings_.fill.latencySeconds, [this, load = std::move(load)] {
        // Recorded before the callback so the listener can call Show from it. Two filled loads of
        // one placement leave one entry, good for one show.
        if (load.outcome.filled) loaded_.insert(load.placementId);
        VideoAdsLoadListener* target = load.listener.Get();
        if (!target) return;
        if (load.outcome.filled)
            target->OnVideoAdLoaded(load.placementId);
        else
            target->OnVideoAdFailedToLoad(load.placementId, load.outcome.error, load.outcome.message);
    });
}

void VideoAdNetwork::Show(std::string placementId, ListenerRef<VideoAdsShowListener> listener) {
    auto fail = [this, placementId, listener](VideoShowError error, std::string message) {
        queue_.Post(0.0, [placementId, listener, error, message = std::move(message)] {
            if (VideoAdsShowListener* target = listener.Get()) target->OnVideoAdShowFailure(placementId, error, message);
        });
    };
    const Placement* placement = FindPlacement(placementId);
    if (!IsInitialized()) return fail(VideoShowError::NOT_INITIALIZED, "The video network is not initialized.");
    if (!placement || placement->banner)
        return fail(VideoShowError::INVALID_ARGUMENT, "Placement '" + placementId + "' cannot be shown.");
    if (!IsLoaded(placementId)) return fail(VideoShowError::NOT_READY, "Placement '" + placementId + "' is not ready.");
    if (screen_.Busy()) return fail(VideoShowError::ALREADY_SHOWING, "Another ad is already showing.");

    // Spent once the checks have passed, so a refusal such as ALREADY_SHOWING leaves the load
    // usable.
    loaded_.erase(placementId);
    AdScreen::Viewer viewer;
    // The callbacks copy the id and listener but hold a bare this, so the network must outlive
    // them.
    viewer.clicked = [this, placementId, listener] {
        queue_.Post(0.0, [placementId, listener] {
            if (VideoAdsShowListener* target = listener.Get()) target->OnVideoAdShowClick(placementId);
        });
    };
    viewer.closed = [this, placementId, listener](bool watchedToEnd) {
        const auto state = watchedToEnd ? VideoShowCompletionState::COMPLETED : VideoShowCompletionState::SKIPPED;
        queue_.Post(0.0, [placementId, listener, state] {
            if (VideoAdsShowListener* target = listener.Get()) target->OnVideoAdShowComplete(placementId, state);
        });
    };
    screen_.Present({"video", placementId, placementId, placement->rewarded, placement->seconds}, std::move(viewer));
    queue_.Post(0.0, [placementId, listener] {
        if (VideoAdsShowListener* target = listener.Get()) target->OnVideoAdShowStart(placementId);
    });
}

void VideoAdNetwork::ShowBanner(const std::string& placementId) {
    const Placement* placement = FindPlacement(placementId);
    // These cases end silently, as there is no listener to tell. A banner already visible is
    // neither drawn for nor counted again.
    if (!IsInitialized() || !placement || !placement->banner || !Online() || bannerVisible_) return;
    if (!DrawFill()) return;
    bannerVisible_ = true;
    screen_.CountShown("video", placementId);
}

void VideoAdNetwork::HideBanner(bool) { bannerVisible_ = false; }

}  // namespace platform::ads
