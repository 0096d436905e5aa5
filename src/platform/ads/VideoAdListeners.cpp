/*
 * Maps each enum of the video network to the spelling of its enumerators. The switches have no
 * default, so a compiler can warn when a new enumerator lacks a case. The return after each switch
 * catches a value outside the enum, such as one cast from an integer. The views point at string
 * literals and stay valid for the whole run.
 */
#include "platform/ads/VideoAdListeners.h"

namespace platform::ads {

std::string_view EnumName(VideoInitializationError error) {
    switch (error) {
        case VideoInitializationError::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case VideoInitializationError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case VideoInitializationError::AD_BLOCKER_DETECTED: return "AD_BLOCKER_DETECTED";
    }
    return "INTERNAL_ERROR";
}

std::string_view EnumName(VideoLoadError error) {
    switch (error) {
        case VideoLoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
        case VideoLoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case VideoLoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case VideoLoadError::NO_FILL: return "NO_FILL";
        case VideoLoadError::TIMEOUT: return "TIMEOUT";
    }
    // An out-of-range value prints like a real INTERNAL_ERROR, so the text alone cannot tell them
    // apart.
    return "INTERNAL_ERROR";
}

std::string_view EnumName(VideoShowError error) {
    switch (error) {
        case VideoShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
        case VideoShowError::NOT_READY: return "NOT_READY";
        case VideoShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
        case VideoShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case VideoShowError::NO_CONNECTION: return "NO_CONNECTION";
        case VideoShowError::ALREADY_SHOWING: return "ALREADY_SHOWING";
        case VideoShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
    }
    return "INTERNAL_ERROR";
}

std::string_view EnumName(VideoShowCompletionState state) {
    switch (state) {
        case VideoShowCompletionState::SKIPPED: return "SKIPPED";
        case VideoShowCompletionState::COMPLETED: return "COMPLETED";
        case VideoShowCompletionState::UNKNOWN: return "UNKNOWN";
    }
    // The fallback claims neither a skip nor a completion, so a stray value does not read as a
    // watched video.
    return "UNKNOWN";
}

std::string_view EnumName(VideoBannerPosition position) {
    switch (position) {
        case VideoBannerPosition::TOP_LEFT: return "TOP_LEFT";
        case VideoBannerPosition::TOP_CENTER: return "TOP_CENTER";
        case VideoBannerPosition::TOP_RIGHT: return "TOP_RIGHT";
        case VideoBannerPosition::BOTTOM_LEFT: return "BOTTOM_LEFT";
        case VideoBannerPosition::BOTTOM_CENTER: return "BOTTOM_CENTER";
        case VideoBannerPosition::BOTTOM_RIGHT: return "BOTTOM_RIGHT";
        case VideoBannerPosition::CENTER: return "CENTER";
    }
    // The fallback is a real position: a stray value such as 9 prints the same as BOTTOM_CENTER,
    // which is 4.
    return "BOTTOM_CENTER";
}

}  // namespace platform::ads
