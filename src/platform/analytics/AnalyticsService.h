// AnalyticsService: a simulated analytics event service. "Sending" a custom
// event appends one JSON line to a local file:
//
//     {"event":"level_start","params":{"level":3}}
//
// Nothing is sent while the device reports no network. Event and parameter
// names are 1 to 40 letters, digits or underscores starting with a letter;
// anything else is refused, so whatever a caller passes can never break the
// file's lines.
//
//     analytics.SetEventFile(path);          // where the lines go
//     analytics.LogEvent("level_start", "level", 3);
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform::analytics {

class AnalyticsService {
public:
    void SetEventFile(std::filesystem::path path) { eventFile_ = std::move(path); }
    const std::filesystem::path& EventFile() const { return eventFile_; }
    void SetReachability(std::function<bool()> online) { online_ = std::move(online); }

    // True when the event was sent (written).
    bool LogEvent(std::string_view name);
    bool LogEvent(std::string_view name, std::string_view parameter, int value);

    static bool IsValidName(std::string_view name);

private:
    struct Parameter {
        std::string_view name;
        int value;
    };
    bool Send(std::string_view name, std::optional<Parameter> parameter);

    std::filesystem::path eventFile_;
    std::function<bool()> online_;
};

}  // namespace platform::analytics
