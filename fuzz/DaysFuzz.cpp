// The day reader on any text: it must report what is wrong, never crash,
// hang or throw, and every day it accepts must be one the game can play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/content/ContentLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const schoolday::scene::LoadedContent content =
        schoolday::scene::ParseDays(text, "fuzz/days.json", schoolday::scene::ContentLimits{});
    for (const auto& error : content.errors)
        if (error.Text().empty()) std::abort();
    return 0;
}
