// The publisher link table: one row per publisher, chosen by the package
// name of the application (first match wins, in row order).
#pragma once

#include <array>
#include <string_view>

namespace schoolday::publisher {

struct Row {
    std::string_view packagePrefix;
    std::string_view moreApps;
    std::string_view privacyPolicy;
};

inline constexpr std::array<Row, 3> kRows{{
    {"com.pelbry.", "https://play.google.com/store/apps/developer?id=Pelbry+Games", "https://pelbry.games/privacy-policy"},
    {"com.tusket.", "https://play.google.com/store/apps/developer?id=Tusket+Studio",
     "https://tusket.studio/privacy-policy"},
    {"com.vorn.", "https://play.google.com/store/apps/developer?id=Vorn+Games", "https://vorn.games/privacy-policy"},
}};

}  // namespace schoolday::publisher
