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

// The pattern runs as a set of live positions over the path's names, one
// name at a time, so however many "**" it holds each pair of pattern and path
// segment is compared once: trying every split instead takes exponential time.
class SegmentMatcher {
public:
    explicit SegmentMatcher(const std::vector<std::string_view>& pattern)
        : pattern_(pattern), live_(pattern.size() + 1, false), next_(pattern.size() + 1, false) {
        Reach(live_, 0);
    }

    void Consume(std::string_view name) {
        std::fill(next_.begin(), next_.end(), false);
        for (std::size_t i = 0; i < pattern_.size(); ++i) {
            if (!live_[i]) continue;
            if (pattern_[i] == "**")
                Reach(next_, i);
            else if (MatchName(pattern_[i], name))
                Reach(next_, i + 1);
        }
        live_.swap(next_);
    }
    bool Done() const { return live_.back(); }

private:
    // Marks a position live, and every position after it that a run of "**"
    // lets the match skip to without using a name. A position already live
    // has had its run marked, so the walk stops there: each position is
    // marked at most once a name, and a pattern of nothing but "**" stays
    // linear instead of walking the rest of its run from every one of them.
    void Reach(std::vector<bool>& set, std::size_t i) const {
        while (!set[i]) {
            set[i] = true;
            if (i == pattern_.size() || pattern_[i] != "**") return;
            ++i;
        }
    }

    const std::vector<std::string_view>& pattern_;
    std::vector<bool> live_;
    std::vector<bool> next_;
};
}  // namespace

bool MatchesPathPattern(std::string_view pattern, std::string_view path) {
    const std::vector<std::string_view> patternSegments = Split(pattern);
    SegmentMatcher matcher(patternSegments);
    for (std::string_view name : Split(path)) matcher.Consume(name);
    return matcher.Done();
}

}  // namespace platform
