#include "platform/store/StorePath.h"

#include <cstdlib>

namespace platform {

namespace {

// Unset and empty both count as missing.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

} // namespace

std::filesystem::path DefaultStorePath() {
    // The XDG convention says to ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = NonEmptyEnv("XDG_DATA_HOME")) {
        std::filesystem::path base(dataHome);
        if (base.is_absolute()) {
            return base / "schoolday" / "progress.sqlite";
        }
    }
    if (const char* home = NonEmptyEnv("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "schoolday" / "progress.sqlite";
    }
    return std::filesystem::path(".") / "schoolday-progress.sqlite";
}

} // namespace platform
