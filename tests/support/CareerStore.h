// A save of a returning player twenty days into the career, with stars,
// earnings and calls per task kind, for the report card's tests.
#pragma once

#include <filesystem>

namespace schoolday::testing {

// Writes it to `file` (replacing any) and returns the file.
std::filesystem::path SaveTwentyDays(const std::filesystem::path& file);

// What that save holds, as the report card shows it.
inline constexpr int kTwentyDaysEarnings = 137;

}  // namespace schoolday::testing
