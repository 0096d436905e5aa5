// What the simulated video network reports, and the three listener
// interfaces it reports to: initialization, loads and shows. Error codes
// and completion states print by name (EnumName).
//
//     class Game : public ComponentOf<Game>, public VideoAdsShowListener { ... };
//     network.Show("rewardedVideo", ListenerRef<VideoAdsShowListener>(game));
#pragma once

#include <string>
#include <string_view>

namespace platform::ads {

// A new enumerator in any of these enums also needs a case in its EnumName overload, or it prints
// as that overload's fallback.
enum class VideoInitializationError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class VideoLoadError { INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class VideoShowError {
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR
};
// SKIPPED is zero, so a value-initialized state reads as skipped and not as completed.
enum class VideoShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
enum class VideoBannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };

// The enums are scoped and do not convert to one another, so the argument's type alone picks the
// overload.
std::string_view EnumName(VideoInitializationError error);
std::string_view EnumName(VideoLoadError error);
std::string_view EnumName(VideoShowError error);
std::string_view EnumName(VideoShowCompletionState state);
std::string_view EnumName(VideoBannerPosition position);

// Both outcomes are pure virtual, so a listener has to handle failure as well as success. To be
// held by a ListenerRef, the class must derive from Object too.
class VideoAdsInitializationListener {
public:
    virtual ~VideoAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(VideoInitializationError error, const std::string& message) = 0;
};

// The placement id lets one listener serve several placements. The strings come by reference, so
// copy one to keep it after the call.
class VideoAdsLoadListener {
public:
    virtual ~VideoAdsLoadListener() = default;
    virtual void OnVideoAdLoaded(const std::string& placementId) = 0;
    virtual void OnVideoAdFailedToLoad(const std::string& placementId, VideoLoadError error,
                                       const std::string& message) = 0;
};

// Completion carries a state: a listener that pays a reward must test for COMPLETED, since a
// skipped show can be reported through the same method.
class VideoAdsShowListener {
public:
    virtual ~VideoAdsShowListener() = default;
    virtual void OnVideoAdShowFailure(const std::string& placementId, VideoShowError error,
                                      const std::string& message) = 0;
    virtual void OnVideoAdShowStart(const std::string& placementId) = 0;
    virtual void OnVideoAdShowClick(const std::string& placementId) = 0;
    virtual void OnVideoAdShowComplete(const std::string& placementId, VideoShowCompletionState state) = 0;
};

}  // namespace platform::ads
