// Command-line options of the schoolday program (README lists them).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace schoolday::app {

struct Options {
    bool headless = false;
    bool drive = false;
    bool memoryStore = false;
    std::optional<std::filesystem::path> storePath;
    std::optional<std::uint64_t> seed;
    // Play (or check) the content files of this folder instead of the built-in ones.
    std::optional<std::filesystem::path> contentFolder;
    bool checkContent = false;
    bool help = false;
    bool version = false;
};

// Fills `options`; on a bad command line returns false with `error` set.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
std::string UsageText();

}  // namespace schoolday::app
