#include "platform/automation/PathPattern.h"

#include <algorithm>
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

// Glob within one name: '*' is any run of characters. Going back only to the
// latest star keeps this within pattern length × name length.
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

// Marks a position live, and every position after it that a run of "**"
// lets the match skip to without using a name. A position already live has
// had its run marked, so the walk stops there: each position is marked at
// most once a name, and a pattern of nothing but "**" stays linear instead
// of walking the rest of its run from every one of them.
void Reach(const std::vector<std::string_view>& pattern, std::vector<char>& set, std::size_t i) {
    while (!set[i]) {
        set[i] = 1;
        if (i == pattern.size() || pattern[i] != "**") return;
        ++i;
    }
}
}  // namespace

// "**/**" matches exactly what "**" does, so a run of them is kept as one.
PathPattern::PathPattern(std::string_view pattern) : text_(pattern) {
    for (std::string_view segment : Split(text_))
        if (segment != "**" || segments_.empty() || segments_.back() != "**") segments_.push_back(segment);
}

// The pattern runs as a set of live positions over the path's names, one
// name at a time, so however many "**" it holds each pair of pattern and path
// segment is compared once: trying every split instead takes exponential time.
void PathPattern::Start(Positions& live) const {
    live.assign(segments_.size() + 1, 0);
    Reach(segments_, live, 0);
}

void PathPattern::Advance(const Positions& live, std::string_view name, Positions& next) const {
    next.assign(segments_.size() + 1, 0);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        if (!live[i]) continue;
        if (segments_[i] == "**")
            Reach(segments_, next, i);
        else if (MatchName(segments_[i], name))
            Reach(segments_, next, i + 1);
    }
}

bool PathPattern::CanGoDeeper(const Positions& live) const {
    return std::find(live.begin(), live.end() - 1, 1) != live.end() - 1;
}

bool PathPattern::Matches(std::string_view path) const {
    Start(live_);
    while (true) {
        const std::size_t slash = path.find('/');
        Advance(live_, path.substr(0, slash), next_);
        live_.swap(next_);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return Accepts(live_);
}

bool MatchesPathPattern(std::string_view pattern, std::string_view path) { return PathPattern(pattern).Matches(path); }

}  // namespace platform
