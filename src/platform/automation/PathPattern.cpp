#include "platform/automation/PathPattern.h"

#include <vector>

namespace platform {

namespace {
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = text.find('/');
        parts.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos) return parts;
        text.remove_prefix(slash + 1);
    }
}

// Glob within one name: '*' is any run of characters.
bool MatchName(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool MatchSegments(const std::vector<std::string_view>& pattern, std::size_t pi,
                   const std::vector<std::string_view>& path, std::size_t si) {
    if (pi == pattern.size()) return si == path.size();
    if (pattern[pi] == "**") {
        for (std::size_t skip = si; skip <= path.size(); ++skip)
            if (MatchSegments(pattern, pi + 1, path, skip)) return true;
        return false;
    }
    return si < path.size() && MatchName(pattern[pi], path[si]) && MatchSegments(pattern, pi + 1, path, si + 1);
}
}  // namespace

bool MatchesPathPattern(std::string_view pattern, std::string_view path) {
    return MatchSegments(Split(pattern), 0, Split(path), 0);
}

}  // namespace platform
