// Path patterns against paths: the matcher must agree with a plain
// recursive definition of what a pattern means (memoised, so it too stays
// quick), on any pattern, however many "**" it holds. The input is the
// pattern, a newline, then the path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/automation/PathPattern.h"

namespace {
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t slash; (slash = text.find('/')) != std::string_view::npos; text.remove_prefix(slash + 1))
        parts.push_back(text.substr(0, slash));
    parts.push_back(text);
    return parts;
}

// '*' is any run of characters within a name.
bool NameMatches(std::string_view pattern, std::string_view name) {
    std::vector<std::vector<char>> memo(pattern.size() + 1, std::vector<char>(name.size() + 1, -1));
    auto match = [&](auto& self, std::size_t p, std::size_t n) -> bool {
        char& known = memo[p][n];
        if (known >= 0) return known;
        bool result;
        if (p == pattern.size())
            result = n == name.size();
        else if (pattern[p] == '*')
            result = self(self, p + 1, n) || (n < name.size() && self(self, p, n + 1));
        else
            result = n < name.size() && pattern[p] == name[n] && self(self, p + 1, n + 1);
        return known = result;
    };
    return match(match, 0, 0);
}

bool Reference(std::string_view pattern, std::string_view path) {
    const auto ps = Split(pattern), ns = Split(path);
    std::vector<std::vector<char>> memo(ps.size() + 1, std::vector<char>(ns.size() + 1, -1));
    auto match = [&](auto& self, std::size_t p, std::size_t n) -> bool {
        char& known = memo[p][n];
        if (known >= 0) return known;
        bool result;
        if (p == ps.size())
            result = n == ns.size();
        else if (ps[p] == "**")
            result = self(self, p + 1, n) || (n < ns.size() && self(self, p, n + 1));
        else
            result = n < ns.size() && NameMatches(ps[p], ns[n]) && self(self, p + 1, n + 1);
        return known = result;
    };
    return match(match, 0, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Command lines are at most 1024 bytes; so are the patterns in them.
    if (size > 2048) return -1;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return -1;
    const std::string_view pattern = input.substr(0, newline), path = input.substr(newline + 1);
    if (platform::MatchesPathPattern(pattern, path) != Reference(pattern, path)) std::abort();
    return 0;
}
