/*
 * Both LogEvent forms end in Send, which makes its checks in order (reachability, names, file
 * path) before it touches the disk, and keeps nothing back for a retry when one of them refuses.
 */
#include "platform/analytics/AnalyticsService.h"

#include <cctype>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"

namespace platform::analytics {

bool AnalyticsService::IsValidName(std::string_view name) {
    // The cast matters because isalpha and isalnum are undefined for negative char values, which
    // bytes above 127 can be.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

bool AnalyticsService::LogEvent(std::string_view name) { return Send(name, std::nullopt); }

bool AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, int value) {
    return Send(name, Parameter{parameter, value});
}

bool AnalyticsService::Send(std::string_view name, std::optional<Parameter> parameter) {
    if (online_ && !online_()) return false;
    if (!IsValidName(name) || (parameter && !IsValidName(parameter->name))) return false;
    if (eventFile_.empty()) return false;

    nlohmann::json line = {{"event", std::string(name)}, {"params", nlohmann::json::object()}};
    if (parameter) line["params"][std::string(parameter->name)] = parameter->value;

    // A failure to create the folder is not reported here; the result comes from the append alone.
    std::error_code ignored;
    if (eventFile_.has_parent_path()) std::filesystem::create_directories(eventFile_.parent_path(), ignored);
    return AppendFileText(eventFile_, line.dump() + '\n');
}

}  // namespace platform::analytics
