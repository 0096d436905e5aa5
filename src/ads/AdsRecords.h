// The authored records of the ad manager: the ad-unit ids of a platform and
// the network priorities per ad moment. The priorities are kept as authored
// data; the manager's network order is fixed (the ad-unit network first, the
// video network as the fallback) and does not read them.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Reflect.h"

namespace schoolday {

struct AdIds {
    std::string AdmobBannerId;
    std::string AdmobInterstitalId;
    std::string AdmobRewardedAdId;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "AdmobBannerId", AdmobBannerId);
        Field(v, "AdmobInterstitalId", AdmobInterstitalId);
        Field(v, "AdmobRewardedAdId", AdmobRewardedAdId);
    }
};

struct AdsDisplayProperties {
    enum class AdPriority { Admob = 0, VideoNetwork = 1 };
    AdPriority FirstPriority = AdPriority::Admob;
    AdPriority SecondPriority = AdPriority::VideoNetwork;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "FirstPriority", FirstPriority);
        Field(v, "SecondPriority", SecondPriority);
    }
};

// Numbers the same two networks in the opposite order.
struct RewardedAds {
    enum class AdPriority { VideoNetwork = 0, Admob = 1 };
    AdPriority FirstPriority = AdPriority::VideoNetwork;
    AdPriority SecondPriority = AdPriority::Admob;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "FirstPriority", FirstPriority);
        Field(v, "SecondPriority", SecondPriority);
    }
};

inline std::string_view EnumName(AdsDisplayProperties::AdPriority priority) {
    return priority == AdsDisplayProperties::AdPriority::Admob ? "Admob" : "VideoNetwork";
}
inline std::string_view EnumName(RewardedAds::AdPriority priority) {
    return priority == RewardedAds::AdPriority::Admob ? "Admob" : "VideoNetwork";
}

}  // namespace schoolday
